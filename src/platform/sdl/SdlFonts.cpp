/*
 * Measures and draws text with two families that stand in for each other's missing characters.
 * Each font file is opened once at a very large size for measuring, and again at a smaller size
 * when a shape is first drawn at it. Measures and shapes are kept until the fonts are destroyed.
 * The const methods fill these stores without a lock, so calls must not overlap.
 */
#include "platform/sdl/SdlFonts.h"

#include "base/Unicode.h"
#include "platform/sdl/GlyphShape.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>

namespace Engine {
namespace {

// SDL measures in whole pixels, so it measures a very large font.
constexpr int MeasuringSize = 2048;
constexpr unsigned SmallestShapeSize = 64;
constexpr unsigned LargestShapeSize = 256;
constexpr float ShapeOversampling = 2.5f;

// The weight's number picks the name, so the array must follow the order of the enum. The families
// spell the middle weight differently, and a regular italic is named by "Italic" alone, as in
// "OpenSans-Italic.ttf".
std::string FileName(FontFace face) {
    const bool sans = face.Family == FontFamily::Sans;
    const std::array weights{face.Italic ? "" : "Regular", sans ? "Semibold" : "SemiBold", "Bold"};
    return std::string(sans ? "OpenSans-" : "Vollkorn-") + weights.at(static_cast<std::size_t>(face.Weight)) +
           (face.Italic ? "Italic.ttf" : ".ttf");
}

/// Each open font holds the library, which counts its users.
struct FontCloser {
    // The font goes first, since the last TTF_Quit shuts down the library that it needs.
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

using OpenFont = std::unique_ptr<TTF_Font, FontCloser>;

OpenFont Open(const std::filesystem::path& file, int size) {
    if (TTF_Init() != 0) throw SdlError("Fonts cannot be read");
    OpenFont font(TTF_OpenFont(file.c_str(), size));
    if (!font) {
        // The error copies SDL's reason as it is made, so it comes before TTF_Quit, which also
        // gives back the hold that no font took over.
        const SdlError error("The font " + file.string() + " cannot be read");
        TTF_Quit();
        throw error;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Calls `make` only for a new key, and stores nothing if it throws. A map's entries don't move
// when others are added, so the reference stays good.
template <class Map, class Make>
const typename Map::mapped_type& Remembered(Map& known, const typename Map::key_type& key, Make make) {
    const auto found = known.find(key);
    return found != known.end() ? found->second : known.emplace(key, make()).first->second;
}

float InEms(int measure) {
    return static_cast<float>(measure) / MeasuringSize;
}

} // namespace

class SdlFonts::Font final {
public:
    explicit Font(std::filesystem::path file) : _file(std::move(file)), _ruler(Open(_file, MeasuringSize)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_ruler.get(), character) != 0; }

    float Advance(char32_t character) {
        return Remembered(_advances, character, [&] {
            int advance = 0;
            TTF_GlyphMetrics32(_ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            return InEms(advance);
        });
    }

    // Only shaping reads a modern font's kerning, so it is found from the width of the shaped pair.
    float Kerning(char32_t left, char32_t right) {
        // The bars and the characters' own widths cancel out. With bars of 0.2 em, letters of 0.6
        // and a pair drawn 0.1 closer, 1.5 - 1 - 1 + 0.4 leaves -0.1.
        return ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
    }

    float CapitalHeight() const {
        int top = 0;
        TTF_GlyphMetrics32(_ruler.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return InEms(top);
    }

    const GlyphShape& Shape(char32_t character, int size) {
        return Remembered(_shapes, {character, size}, [&] { return Render(character, size); });
    }

private:
    /// Between two bars, so that no overhang of the characters counts.
    float ShapedWidth(const std::u32string& characters) {
        return Remembered(_widths, characters, [&] {
            int width = 0;
            TTF_SizeUTF8(_ruler.get(), Base::Encode(U"|" + characters + U"|").c_str(), &width, nullptr);
            return InEms(width);
        });
    }

    GlyphShape Render(char32_t character, int size) {
        TTF_Font* font = Remembered(_sized, size, [&] { return Open(_file, size); }).get();
        const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        // A character without an image is remembered as an empty shape, so it isn't tried again.
        if (!surface) return {Bitmap(), {0, 0}, size};

        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // An overhang to the left moves the origin right, and a glyph taller than the ascent moves
        // it down: left -3, top 70 and ascent 64 give {3, 70}.
        return {CopyOf(*surface), {std::max(0, -left), std::max(top, TTF_FontAscent(font))}, size};
    }

    // Must stay ahead of `_ruler`, which is opened from it during construction.
    std::filesystem::path _file;
    OpenFont _ruler;
    std::map<int, OpenFont> _sized;
    std::map<char32_t, float> _advances;
    std::map<std::u32string, float> _widths;
    std::map<std::pair<char32_t, int>, GlyphShape> _shapes;
};

// Opens all twelve files at once, so a missing one shows at the start and not in the middle of a
// text.
SdlFonts::SdlFonts(const std::filesystem::path& folder) {
    for (const FontFamily family : {FontFamily::Sans, FontFamily::Serif})
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold})
            for (const FontFace face : {FontFace{family, weight, false}, FontFace{family, weight, true}})
                _fonts.emplace(face, std::make_unique<Font>(folder / FileName(face)));
}

// Defined here, where Font is complete, as the map's pointers need it to delete their fonts.
SdlFonts::~SdlFonts() = default;

float SdlFonts::Advance(FontFace face, char32_t character) const {
    return FontFor(face, character).Advance(character);
}

float SdlFonts::Kerning(FontFace face, char32_t left, char32_t right) const {
    Font& font = FontFor(face, left);
    // Kerning exists only within one font, so a pair split between the families gets none.
    return &font == &FontFor(face, right) ? font.Kerning(left, right) : 0;
}

float SdlFonts::CapitalHeight(FontFace face) const {
    return _fonts.at(face)->CapitalHeight();
}

const GlyphShape& SdlFonts::Shape(FontFace face, char32_t character, float emSize) const {
    // Rounding up to a power of two leaves just the sizes 64, 128 and 256 to keep: an em of 20
    // wants 50 and gets 64, 30 wants 75 and gets 128, and 200 is capped at 256.
    const auto wanted = static_cast<unsigned>(std::min<float>(emSize * ShapeOversampling, LargestShapeSize));
    return FontFor(face, character)
        .Shape(character, static_cast<int>(std::max(std::bit_ceil(wanted), SmallestShapeSize)));
}

SdlFonts::Font& SdlFonts::FontFor(FontFace face, char32_t character) const {
    Font& own = *_fonts.at(face);
    if (own.Has(character)) return own;
    // Weight and slant stay the same. The other family isn't asked whether it has the character,
    // so its font is the answer even when both lack it.
    face.Family = face.Family == FontFamily::Sans ? FontFamily::Serif : FontFamily::Sans;
    return *_fonts.at(face);
}

} // namespace Engine
