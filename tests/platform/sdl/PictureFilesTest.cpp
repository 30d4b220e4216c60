/*
 * Builds PNG and JPEG files in memory and checks how they are sized, reduced and baked, including
 * files that are interlaced, cut short or forged. PngFile, JpegFile and ForgedJpeg make the bytes;
 * ReadPictureSize, DecodePngOrJpeg and Bake consume them, and the tests compare pixels, error
 * messages and logged warnings. Memory is judged by the growth of the peak of the whole process,
 * so inputs have to be built before the first reading is taken. Flat colours and stripes keep the
 * expected pixels simple enough to work out by hand.
 */
#include "engine/assets/PictureSize.h"
#include "platform/sdl/PictureRecipe.h"
#include "platform/sdl/RasterPicture.h"
#include "support/TestLog.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>

#include <limits>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The members of a Pixel run blue, green, red, alpha, so the third value is the red one. Tests
// that spell out a pixel, such as the half clear red below, depend on this order.
constexpr Pixel Red{0, 0, 0xFF, 0xFF};
constexpr Pixel Green{0, 0xFF, 0, 0xFF};
constexpr Pixel Clear{};

// Linux gives ru_maxrss in kilobytes, hence the division by 1024. The peak never falls, so the
// difference of two readings shows only what went beyond the highest use so far, and memory reused
// below that mark does not count.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The defaults describe an eight-bit, non-interlaced picture with alpha, so `{}` is the plain form
// that others are compared with. The name serves only the messages of failed checks.
struct PngForm {
    std::string_view Name;
    int ColorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int BitDepth = 8;
    bool Interlaced = false;
};

/// A PNG of that form whose pixel (x, y) is `paint(x, y)`, made a row at a time. With `rows`, the file ends after
/// that many rows, as a file cut short does.
template <class Paint>
std::string PngFile(Pixels size, const PngForm& form, Paint paint, int rows = std::numeric_limits<int>::max()) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The encoded bytes arrive in pieces and are appended to the string behind the I/O pointer,
    // because a plain C callback cannot capture it. Flushing has nothing to do, as the string
    // holds the bytes at once.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep bytes, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(bytes), length);
        },
        [](png_structp) {});
    // The lowest compression effort and no row filter keep the writing of the 8192x8192 pictures
    // quick; neither changes the decoded pixels.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, size.x, size.y, form.BitDepth, form.ColorType,
                 form.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The order of entries must match the indices chosen below: 0 is red, 1 is green and 2 is
    // black with an opacity of 0, which decodes to the clear pixel.
    const std::vector<png_color> palette{{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0}};
    const std::vector<png_byte> opacity{0xFF, 0xFF, 0};
    if (form.ColorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, opacity.data(), static_cast<int>(opacity.size()), nullptr);
    }
    png_write_info(png, info);
    // With a flush after every row, the rows written so far really are in the file. Otherwise the
    // compressor could still hold them back, and a file cut short would contain fewer rows than
    // asked for.
    if (rows < size.y) png_set_flush(png, 1);

    // This gives 7 for an Adam7 file and 1 for any other, and libpng expects the whole picture to
    // be sent that many times.
    const int passes = png_set_interlace_handling(png);
    const int bytesPerChannel = form.BitDepth / 8;
    // Four channels are the widest form, so the row is large enough for narrower ones too: 13
    // pixels at sixteen bits take 13 * 4 * 2 = 104 bytes, while a palette row uses just the first
    // 13.
    std::vector<png_byte> row(static_cast<std::size_t>(size.x) * 4 * bytesPerChannel);
    for (int pass = 0, written = 0; pass < passes; ++pass) {
        // The count of written rows runs on across passes, so the limit applies to all calls
        // together and not to one pass.
        for (int y = 0; y < size.y && written < rows; ++y, ++written) {
            // Each pass of an interlaced file takes its pixels from whole rows, and passes over those of others.
            if (form.Interlaced && !PNG_ROW_IN_INTERLACE_PASS(y, pass)) {
                // The call is still needed, since libpng follows its place in the pass by counting
                // rows; it ignores the contents of this one.
                png_write_row(png, row.data());
                continue;
            }
            png_bytep channel = row.data();
            const auto put = [&](std::uint8_t value) {
                // A sixteen-bit channel repeats its byte, so 0x80 becomes 0x8080. That is the
                // exact widening (0x80 * 257), reads the same in either byte order and comes back
                // to 0x80 when reduced to eight bits.
                for (int byte = 0; byte < bytesPerChannel; ++byte) *channel++ = value;
            };
            for (int x = 0; x < size.x; ++x) {
                const Pixel pixel = paint(x, y);
                if (form.ColorType == PNG_COLOR_TYPE_PALETTE) {
                    *channel++ = pixel == Red ? 0 : pixel == Green ? 1 : 2;
                    continue;
                }
                if (form.ColorType & PNG_COLOR_MASK_COLOR) {
                    put(pixel.R), put(pixel.G), put(pixel.B);
                } else {
                    put(pixel.G);
                }
                if (form.ColorType & PNG_COLOR_MASK_ALPHA) put(pixel.A);
            }
            png_write_row(png, row.data());
        }
    }
    // Only a file without a row limit gets its closing chunk.
    if (rows == std::numeric_limits<int>::max()) png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Encodes a plain red picture. The encoded file must fit into the buffer of 1 MiB, and the
// position of the stream after writing is its length, which is why the stream is left open by the
// save and closed by its owner.
std::string JpegFile(Pixels size, int quality = 90) {
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0xFF, 0, 0));
    std::vector<char> memory(1 << 20);
    const SdlPtr<SDL_RWops> into(SDL_RWFromMem(memory.data(), static_cast<int>(memory.size())));
    EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), into.get(), SDL_FALSE, quality), 0) << SDL_GetError();
    return {memory.data(), static_cast<std::size_t>(SDL_RWtell(into.get()))};
}

std::string BigEndian(std::uint16_t number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number & 0xFF)};
}

/// The JPEG with its frame of that kind and size, after a fill byte, and a comment that holds a frame of its real size
/// where a reader that took the fill byte for a marker would land.
std::string ForgedJpeg(const std::string& real, char frameKind, Pixels frameSize) {
    // Finds the baseline frame header. The two bytes after its marker hold a big-endian length
    // that counts itself but not the marker, hence the added 2.
    const std::size_t frame = real.find("\xFF\xC0");
    const std::size_t frameEnd = frame + 2 + (static_cast<unsigned char>(real[frame + 2]) << 8 | real[frame + 3]);
    const std::string honest = real.substr(frame, frameEnd - frame);
    // Keeps the length and the precision at offsets 2 to 4, replaces the height at 5 and the width
    // at 7, and keeps the component data from 9 on. Height comes before width in a JPEG frame.
    const std::string forged = honest.substr(0, 1) + frameKind + honest.substr(2, 3) + BigEndian(frameSize.y) +
                               BigEndian(frameSize.x) + honest.substr(9);

    // A reader that takes the fill byte for the start of a marker sees FF FF and then reads the
    // frame kind and the zero high byte of the length as its segment length. For kind C0 that is
    // 0xC000 = 49152, counted from offset 4, so it lands at 49156.
    const std::size_t landing = 2 + 2 + (static_cast<unsigned char>(frameKind) << 8);
    // Start marker, fill byte, forged frame, then the comment's own marker and length. With a
    // frame of 19 bytes the comment's text begins at 26, and 49130 zeros bring the honest frame to
    // 49156.
    const std::size_t commentStart = 2 + 1 + forged.size() + 4;
    const std::string comment = std::string(landing - commentStart, '\0') + honest;
    // The tables that stood before the real frame follow the comment, and the real frame itself is
    // left out, so the forged one is the only frame outside the comment.
    return real.substr(0, 2) + "\xFF" + forged + "\xFF\xFE" + BigEndian(comment.size() + 2) + comment +
           real.substr(2, frame - 2) + real.substr(frameEnd);
}

/// Red on the left, green on the right, and a clear last row.
Pixel Halves(int x, int y) {
    return y == 9 ? Clear : x < 6 ? Red : Green;
}

TEST(PictureFiles, APngIsReducedAsItIsReadToTheSameColoursInEveryForm) {
    const std::string plain = PngFile({13, 10}, {}, Halves);
    struct Expected {
        float Scale;
        Pixels Size;
        Vec2 Covered;
        std::vector<std::pair<Pixels, Pixel>> Seen;
    };
    // At 0.4 the boxes are two pixels wide: 13 / 2 covers 6.5 columns, stored in 7. Column 2 takes
    // x 4 and 5 and stays red, column 3 starts at 6 and is green. Row 4 joins rows 8 and 9, so
    // alpha is halved to 0x80 while the colour stays pure red.
    for (const auto& [scale, size, covered, seen] : std::vector<Expected>{
             {1, {13, 10}, {13, 10}, {{{5, 0}, Red}, {{6, 8}, Green}, {{12, 9}, Clear}}},
             // A box half clear keeps the colour of the rest; the last column's box is one pixel wide.
             {0.4f, {7, 5}, {6.5f, 5}, {{{2, 0}, Red}, {{3, 0}, Green}, {{6, 3}, Green}, {{0, 4}, {0, 0, 0xFF, 0x80}}}},
         }) {
        const auto decoded = DecodePngOrJpeg(plain, "halves", {13, 10}, scale, {});
        ASSERT_EQ(decoded.Reduced.Size(), size) << scale;
        EXPECT_EQ(decoded.Covered, covered) << scale;
        for (const auto& [place, pixel] : seen) EXPECT_EQ(decoded.Reduced.At(place.x, place.y), pixel) << scale;
    }

    for (const PngForm& form : {
             PngForm{"sixteen bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
             PngForm{"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
             PngForm{"sixteen bits, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
             PngForm{"palette", PNG_COLOR_TYPE_PALETTE},
             PngForm{"palette, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true},
         }) {
        const std::string file = PngFile({13, 10}, form, Halves);
        // The plain file serves as the reference, so scales without hand-written pixels can be
        // compared as well.
        for (const float scale : {1.f, 0.4f, 0.2f, 0.01f}) {
            const auto expected = DecodePngOrJpeg(plain, "halves", {13, 10}, scale, {});
            const auto decoded = DecodePngOrJpeg(file, "halves", {13, 10}, scale, {});
            EXPECT_EQ(decoded.Reduced, expected.Reduced) << form.Name << " at " << scale;
            EXPECT_EQ(decoded.Covered, expected.Covered) << form.Name << " at " << scale;
        }
    }
}

TEST(PictureFiles, AJpegIsReducedByItsDecoder) {
    const std::string file = JpegFile({100, 60});
    // The decoder shrinks by halves down to an eighth and does not go below the scale asked for:
    // 0.3 gives a half, as a quarter would be too small. An eighth of 100x60 is 12.5x7.5, rounded
    // up to 13x8. Scale 2 does not enlarge, and 0.01 is reduced further than an eighth.
    for (const auto& [scale, size] : std::vector<std::pair<float, Pixels>>{
             {2, {100, 60}}, {0.5f, {50, 30}}, {0.3f, {50, 30}}, {0.1f, {13, 8}}, {0.01f, {2, 1}}}) {
        const auto decoded = DecodePngOrJpeg(file, "red", {100, 60}, scale, {});
        ASSERT_EQ(decoded.Reduced.Size(), size) << scale;
        const Pixel middle = decoded.Reduced.At(size.x / 2, size.y / 2);
        // JPEG is lossy, so the colour is checked within a margin, while alpha has to be exact.
        EXPECT_GT(middle.R, 0xF0) << scale;
        EXPECT_LT(std::max(middle.G, middle.B), 0x10) << scale;
        EXPECT_EQ(middle.A, 0xFF) << scale;
    }
}

TEST(PictureFiles, AForgedJpegIsCheckedAtTheSizeThatItsDecoderReads) {
    const std::string real = JpegFile({16, 16});
    ASSERT_EQ(ReadPictureSize(real), Vec2(16, 16));
    // Stray bytes and a run of fill bytes before the next marker must not hide the frame.
    const std::string padded = real.substr(0, 2) + "padding\xFF\xFF\xFF" + real.substr(2);
    EXPECT_EQ(ReadPictureSize(padded), Vec2(16, 16));

    // C0 marks a baseline frame and C2 a progressive one.
    for (const char frameKind : {'\xC0', '\xC2'}) {
        EXPECT_EQ(ReadPictureSize(ForgedJpeg(real, frameKind, {4000, 3000})), Vec2(4000, 3000));
        const std::string huge = ForgedJpeg(real, frameKind, {20000, 20000});
        EXPECT_EQ(ReadPictureSize(huge), std::nullopt);

        // Were the file taken at another size all the same, its decoder would allocate nothing for it.
        const double before = PeakMegabytes();
        // The caller claims 16x16, yet the error has to name the size that the decoder itself
        // found.
        EXPECT_THAT([&] { DecodePngOrJpeg(huge, "forged", {16, 16}, 1, {}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("reads a size of 20000x20000")));
        EXPECT_LT(PeakMegabytes() - before, 16);
    }
}

// Each is compared with the peak before it, since a sanitizer keeps what was freed for a while.
TEST(PictureFiles, ALargePictureCostsNoMoreThanWhatIsShownOfIt) {
    const Pixels size{8192, 8192};
    // Rows alternate between red and green, so a strongly reduced picture shows about half of
    // both, near 0x80. A reader that skipped rows instead of averaging them would give one pure
    // colour.
    const auto stripes = [](int, int y) { return y % 2 ? Red : Green; };
    for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
             {"plain", PngFile(size, {}, stripes)},
             {"interlaced", PngFile(size, {.Interlaced = true}, stripes)},
         }) {
        const double before = PeakMegabytes();
        const Bitmap shown = Bake({.Picture = Sprite(name, Vec2(size), file), .Size = {540, 540}});
        // The full picture at four bytes a pixel would take 256 MiB, so the bound fails if it is
        // ever held whole.
        EXPECT_LT(PeakMegabytes() - before, 48) << name;
        const Pixel middle = shown.At(270, 270);
        EXPECT_NEAR(middle.R, 0x80, 0x10) << name;
        EXPECT_NEAR(middle.G, 0x80, 0x10) << name;
    }

    // A file that claims the size and holds a few rows of it fails as soon as they are read.
    const std::string cut = PngFile(size, {}, stripes, 8);
    const double before = PeakMegabytes();
    EXPECT_THAT([&] { Bake({.Picture = Sprite("cut", Vec2(size), cut), .Size = {540, 540}}); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("'cut'"), HasSubstr("ends early"))));
    EXPECT_LT(PeakMegabytes() - before, 16);
}

TEST(PictureFiles, ABakeThatIsToldToStopReadsNoFurther) {
    std::stop_source stop;
    // The request comes before the bake begins, so the result does not depend on timing.
    stop.request_stop();
    const std::string file = PngFile({64, 64}, {}, Halves);
    for (const std::string& encoded : {file, JpegFile({64, 64})})
        EXPECT_THAT(
            [&] { Bake({.Picture = Sprite("stopped", {64, 64}, encoded), .Size = {64, 64}}, stop.get_token()); },
            ThrowsMessage<std::runtime_error>(HasSubstr("stopped")));
}

TEST(PictureFiles, WhatTheDecoderWarnsOfIsLoggedOnceAndEscaped) {
    std::string file = JpegFile({64, 64});
    // The last eight bytes include the end marker. The decoder warns of the loss and still gives a
    // picture, so the bake must succeed.
    file.resize(file.size() - 8);
    const Bitmap shown = Bake({.Picture = Sprite("cut\nshort", {64, 64}, file), .Size = {64, 64}});
    EXPECT_EQ(shown.Size(), Pixels(64, 64));
    // Exactly one warning may be logged, and the line break in the name must appear in it as a
    // backslash and an n.
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), ElementsAre(AllOf(HasSubstr("'cut\\nshort'"), HasSubstr("JPEG"))));
    EXPECT_THAT(Testing::TestLog::TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Engine
