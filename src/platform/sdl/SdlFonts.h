#pragma once

#include "engine/text/IFontMetrics.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Engine {

class GlyphShape;

/// The game's two families of type, read from a folder. Main thread only.
class SdlFonts final : public IFontMetrics {
public:
    /// Throws an error that names the first font file that is missing or broken.
    explicit SdlFonts(const std::filesystem::path& folder);
    ~SdlFonts() override;

    float Advance(FontFace face, char32_t character) const override;
    float Kerning(FontFace face, char32_t left, char32_t right) const override;
    float CapitalHeight(FontFace face) const override;

    /// A shape that is fine enough for an em of that many pixels. It lives as long as the fonts do.
    const GlyphShape& Shape(FontFace face, char32_t character, float emSize) const;

private:
    class Font;

    /// The face's own font or, for a character that it lacks, that of the other family.
    Font& FontFor(FontFace face, char32_t character) const;

    std::map<FontFace, std::unique_ptr<Font>> _fonts;
};

} // namespace Engine
