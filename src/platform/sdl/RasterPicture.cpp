#include "platform/sdl/RasterPicture.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "engine/assets/PictureSize.h"

#include <glm/common.hpp>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The JPEG library leaves it to its includer to declare FILE and size_t before it.
#include <jpeglib.h>
// After it, which it needs.
#include <jerror.h>

namespace Engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegStart = "\xFF\xD8";
/// Each box of pixels sums into 32 bits, premultiplied by its alpha, so a side of one is at most this many pixels.
constexpr int LargestFactor = 64;
/// libjpeg reduces by itself, and more cheaply, by up to this much.
constexpr int LargestJpegFactor = 8;
/// What the decoders are handed at a time, so that a stop is heeded soon, whatever they are doing.
constexpr std::size_t BytesPerRead = 64 * 1024;
/// A progressive JPEG keeps every pixel's data until its last scan. Four bytes a pixel of the largest picture.
constexpr long MostJpegBytes = 4L * static_cast<long>(LongestPictureSide * LongestPictureSide);

/// Sums pixels that come a row, or a part of a row, at a time into boxes of `factor` by `factor`. Rows that come in
/// order need a band of one reduced row; rows that come again, as those of an interlaced PNG do, the whole of it.
class Reduction final {
public:
    Reduction(Pixels natural, int factor, bool rowsInOrder)
        : _natural(natural), _factor(factor), _reduced((natural + factor - 1) / factor), _rowsInOrder(rowsInOrder) {
        if (_factor > 1) _sums.resize(static_cast<std::size_t>(_reduced.x) * (_rowsInOrder ? 1 : _reduced.y));
    }

    /// Pixel i of the row is the picture's pixel (first + i * step, y).
    void Add(int y, int first, int step, const Pixel* pixels, int count) {
        if (_factor == 1) {
            for (int i = 0; i < count; ++i) _bitmap.At(first + i * step, y) = pixels[i];
            return;
        }
        const int row = y / _factor;
        if (_rowsInOrder && row != _band) {
            Flush(_band, 0);
            _band = row;
        }
        Sum* sums = &_sums[static_cast<std::size_t>(_rowsInOrder ? 0 : row) * _reduced.x];
        for (int i = 0; i < count; ++i) {
            const Pixel pixel = pixels[i];
            Sum& sum = sums[(first + i * step) / _factor];
            sum[0] += std::uint32_t{pixel.B} * pixel.A;
            sum[1] += std::uint32_t{pixel.G} * pixel.A;
            sum[2] += std::uint32_t{pixel.R} * pixel.A;
            sum[3] += pixel.A;
        }
    }

    Bitmap Finish() && {
        if (_factor > 1 && _rowsInOrder) Flush(_band, 0);
        if (_factor > 1 && !_rowsInOrder)
            for (int row = 0; row < _reduced.y; ++row) Flush(row, row);
        return std::move(_bitmap);
    }

    Pixels Size() const { return _reduced; }

private:
    using Sum = std::array<std::uint32_t, 4>;

    void Flush(int row, int sumsRow) {
        Sum* sums = &_sums[static_cast<std::size_t>(sumsRow) * _reduced.x];
        const int height = std::min(_factor, _natural.y - row * _factor);
        for (int x = 0; x < _reduced.x; ++x) {
            Sum& sum = sums[x];
            const auto count = static_cast<std::uint32_t>(std::min(_factor, _natural.x - x * _factor) * height);
            Pixel& pixel = _bitmap.At(x, row);
            pixel.A = static_cast<std::uint8_t>((sum[3] + count / 2) / count);
            if (sum[3] > 0) {
                const auto mean = [&](std::uint32_t channel) {
                    return static_cast<std::uint8_t>((channel + sum[3] / 2) / sum[3]);
                };
                pixel = {mean(sum[0]), mean(sum[1]), mean(sum[2]), pixel.A};
            }
            sum = {};
        }
    }

    Pixels _natural;
    int _factor;
    Pixels _reduced;
    bool _rowsInOrder;
    Bitmap _bitmap{_reduced};
    std::vector<Sum> _sums;
    int _band = 0;
};

/// What a decoder shares with the code around it. It outlives every long jump out of the decoder.
struct Job {
    std::string_view File;
    std::string_view Key;
    Vec2 CheckedSize;
    float Scale;
    std::stop_token Stop;

    std::string Failure;
    std::jmp_buf Jump{};
    std::vector<Pixel> Row;
    std::optional<Reduction> Reduced;
    std::size_t ReadSoFar = 0;
    int Factor = 1;

    /// Sets the factor by which the picture of that size is to be reduced, or fails when it must not be decoded.
    bool Accept(unsigned width, unsigned height) {
        const Vec2 size(static_cast<float>(width), static_cast<float>(height));
        if (size.x > LongestPictureSide || size.y > LongestPictureSide) {
            Failure = fmt::format("its decoder reads a size of {}x{}, larger than the game takes", width, height);
            return false;
        }
        if (size != CheckedSize) {
            Failure = fmt::format("its decoder reads a size of {}x{}, not the {}x{} that its file was taken with",
                                  width, height, CheckedSize.x, CheckedSize.y);
            return false;
        }
        const float factor = Scale >= 1 ? 1 : std::min(1 / Scale, static_cast<float>(LargestFactor));
        Factor = static_cast<int>(std::bit_floor(static_cast<unsigned>(factor)));
        return true;
    }

    void Warn(std::string_view warning) const {
        Base::Log::Warning("The picture '{}' is damaged: {}", Base::Log::Outside(Key), Base::Log::Outside(warning));
    }
};

void ReadPngBytes(png_structp png, png_bytep into, std::size_t length) {
    Job& job = *static_cast<Job*>(png_get_io_ptr(png));
    if (job.Stop.stop_requested()) png_longjmp(png, 1);
    if (length > job.File.size() - job.ReadSoFar) png_error(png, "the file ends early");
    std::memcpy(into, job.File.data() + job.ReadSoFar, length);
    job.ReadSoFar += length;
}

// Neither may throw, since libpng cannot be left by an exception: an error jumps back to ReadPng instead.
void FailPng(png_structp png, png_const_charp message) noexcept {
    Job& job = *static_cast<Job*>(png_get_error_ptr(png));
    try {
        job.Failure = message;
    } catch (...) {
    }
    png_longjmp(png, 1);
}

void WarnOfPng(png_structp png, png_const_charp message) noexcept {
    try {
        static_cast<const Job*>(png_get_error_ptr(png))->Warn(message);
    } catch (...) {
    }
}

// A long jump leaves this frame, so no object in it may have a destructor. Rows are read pass by pass, as they are in
// the file, and an interlaced pass is left as narrow as it is, so no row ever spans the whole width but the last.
bool ReadPng(png_structp png, png_infop info, Job& job) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &job, ReadPngBytes);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!job.Accept(width, height)) return false;

    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) png_error(png, "its pixels are of an unknown kind");

    job.Reduced.emplace(Pixels(width, height), job.Factor, !interlaced);
    job.Row.resize(width);
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const int rows = interlaced ? static_cast<int>(PNG_PASS_ROWS(height, pass)) : static_cast<int>(height);
        const int columns = interlaced ? static_cast<int>(PNG_PASS_COLS(width, pass)) : static_cast<int>(width);
        if (rows == 0 || columns == 0) continue;
        const int firstRow = interlaced ? PNG_PASS_START_ROW(pass) : 0;
        const int rowStep = interlaced ? 1 << PNG_PASS_ROW_SHIFT(pass) : 1;
        const int firstColumn = interlaced ? PNG_PASS_START_COL(pass) : 0;
        const int columnStep = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        for (int row = 0; row < rows; ++row) {
            if (job.Stop.stop_requested()) return false;
            png_read_row(png, reinterpret_cast<png_bytep>(job.Row.data()), nullptr);
            job.Reduced->Add(firstRow + row * rowStep, firstColumn, columnStep, job.Row.data(), columns);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

struct JpegErrors {
    jpeg_error_mgr Manager;
    Job* Owner;
};

struct JpegSource {
    jpeg_source_mgr Manager;
    Job* Owner;
};

Job& JobOf(j_common_ptr jpeg) {
    return *reinterpret_cast<JpegErrors*>(jpeg->err)->Owner;
}

void FailJpeg(j_common_ptr jpeg) {
    std::array<char, JMSG_LENGTH_MAX> message{};
    jpeg->err->format_message(jpeg, message.data());
    Job& job = JobOf(jpeg);
    try {
        job.Failure = jpeg->err->msg_code == JERR_NO_BACKING_STORE
                          ? fmt::format("as a progressive JPEG, it needs more than the {} MB that a picture may take "
                                        "to be decoded; a baseline one needs a few",
                                        MostJpegBytes >> 20)
                          : message.data();
    } catch (...) {
    }
    std::longjmp(job.Jump, 1);
}

void WarnOfJpeg(j_common_ptr jpeg) {
    std::array<char, JMSG_LENGTH_MAX> message{};
    jpeg->err->format_message(jpeg, message.data());
    try {
        JobOf(jpeg).Warn(message.data());
    } catch (...) {
    }
}

boolean FillJpegInput(j_decompress_ptr jpeg) {
    Job& job = *reinterpret_cast<JpegSource*>(jpeg->src)->Owner;
    if (job.Stop.stop_requested()) std::longjmp(job.Jump, 1);
    if (job.ReadSoFar == job.File.size()) {
        // As the decoder does for a file cut short: it warns, and reads the end of the picture.
        static constexpr std::array<JOCTET, 2> End{0xFF, JPEG_EOI};
        WARNMS(jpeg, JWRN_JPEG_EOF);
        jpeg->src->next_input_byte = End.data();
        jpeg->src->bytes_in_buffer = End.size();
        return TRUE;
    }
    const std::size_t length = std::min(BytesPerRead, job.File.size() - job.ReadSoFar);
    jpeg->src->next_input_byte = reinterpret_cast<const JOCTET*>(job.File.data() + job.ReadSoFar);
    jpeg->src->bytes_in_buffer = length;
    job.ReadSoFar += length;
    return TRUE;
}

void SkipJpegInput(j_decompress_ptr jpeg, long count) {
    jpeg_source_mgr& source = *jpeg->src;
    while (count > static_cast<long>(source.bytes_in_buffer)) {
        count -= static_cast<long>(source.bytes_in_buffer);
        source.fill_input_buffer(jpeg);
    }
    if (count <= 0) return;
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void IgnoreJpegSource(j_decompress_ptr) {}

/// Adobe's files, which are most of those in CMYK, store each ink inverted.
Pixel FromInvertedCmyk(const std::uint8_t* ink) {
    const auto channel = [&](int index) { return static_cast<std::uint8_t>((ink[index] * ink[3] + 127) / 255); };
    return {channel(2), channel(1), channel(0), 0xFF};
}

// As with ReadPng, no object in this frame may have a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, JpegSource& source, Job& job) {
    if (setjmp(job.Jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = MostJpegBytes;
    jpeg.src = &source.Manager;
    jpeg_read_header(&jpeg, TRUE);

    if (!job.Accept(jpeg.image_width, jpeg.image_height)) return false;
    const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg.scale_num = 1;
    jpeg.scale_denom = std::min(job.Factor, LargestJpegFactor);
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_components != 4) {
        job.Failure = "its pixels are of an unknown kind";
        return false;
    }

    const int width = static_cast<int>(jpeg.output_width);
    job.Reduced.emplace(Pixels(width, jpeg.output_height), job.Factor / static_cast<int>(jpeg.scale_denom), true);
    job.Row.resize(width);
    while (jpeg.output_scanline < jpeg.output_height) {
        if (job.Stop.stop_requested()) return false;
        const int y = static_cast<int>(jpeg.output_scanline);
        auto* row = reinterpret_cast<JSAMPLE*>(job.Row.data());
        jpeg_read_scanlines(&jpeg, &row, 1);
        if (cmyk)
            for (int x = 0; x < width; ++x) job.Row[x] = FromInvertedCmyk(row + x * 4);
        job.Reduced->Add(y, 0, 1, job.Row.data(), width);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

bool Decode(Job& job) {
    if (job.File.starts_with(PngSignature)) {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, FailPng, WarnOfPng);
        if (!png) throw std::bad_alloc();
        png_infop info = png_create_info_struct(png);
        const Base::ScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
        if (!info) throw std::bad_alloc();
        return ReadPng(png, info, job);
    }

    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = FailJpeg;
    errors.Manager.output_message = WarnOfJpeg;
    errors.Owner = &job;
    JpegSource source{.Manager = {.init_source = IgnoreJpegSource,
                                  .fill_input_buffer = FillJpegInput,
                                  .skip_input_data = SkipJpegInput,
                                  .resync_to_restart = jpeg_resync_to_restart,
                                  .term_source = IgnoreJpegSource},
                      .Owner = &job};
    const Base::ScopeExit destroy([&] { jpeg_destroy_decompress(&jpeg); });
    return ReadJpeg(jpeg, source, job);
}

} // namespace

bool IsPngOrJpeg(std::string_view file) {
    return file.starts_with(PngSignature) || file.starts_with(JpegStart);
}

RasterPicture DecodePngOrJpeg(std::string_view file, std::string_view key, Vec2 checkedSize, float scale,
                              std::stop_token stop) {
    Job job{file, key, checkedSize, scale, std::move(stop)};
    if (!Decode(job)) {
        if (job.Failure.empty() && job.Stop.stop_requested()) throw std::runtime_error("the game stopped decoding it");
        throw std::runtime_error(job.Failure.empty() ? "its decoder failed" : job.Failure);
    }
    const Vec2 reduced = job.Reduced->Size();
    const Vec2 covered = glm::min(checkedSize / static_cast<float>(job.Factor), reduced);
    return {std::move(*job.Reduced).Finish(), covered};
}

} // namespace Engine
