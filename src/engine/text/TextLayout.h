#pragma once

#include "engine/draw/Geometry.h"
#include "engine/text/IFontMetrics.h"
#include "engine/text/TextStyle.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct PlacedGlyph {
    char32_t Character = 0;
    FontFace Face;
    /// Which of the text's characters it is, markup not counted.
    std::size_t Index = 0;
    /// Where it starts on its baseline, from the upper left corner of the block; y is negative.
    Vec2 Position{0, 0};
};

/// A text broken into lines, with a place for each character. It never changes, so it can be shared.
class TextLayout final {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Lines wrap at the box's width. Its height matters only to a style that may shrink.
    TextLayout(const IFontMetrics& fonts, std::string_view text, const TextStyle& style,
               Vec2 box = {Unbounded, Unbounded});

    /// The text without its markup.
    const std::string& PlainText() const { return _plainText; }
    /// Counts white space and line breaks, and no markup.
    std::size_t CharacterCount() const { return _characterCount; }
    std::size_t LineCount() const { return _lineCount; }

    /// The preferred size: the widest line by the height of all lines. Zero for an empty text.
    Vec2 Size() const { return _size; }
    /// The style's size, or less when the text had to shrink.
    float FontSize() const { return _fontSize; }
    /// Whether a text that may shrink was still too large for its box at its smallest size, and so ends early with an
    /// ellipsis. Its plain text and characters are still all of it; only the glyphs stop.
    bool IsCut() const { return _isCut; }

    /// In reading order, without white space.
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// Where the block of lines lies when it is aligned in that area.
    Rect BlockIn(const Rect& area) const;

private:
    std::string _plainText;
    std::size_t _characterCount = 0;
    std::size_t _lineCount = 0;
    float _fontSize = 0;
    bool _isCut = false;
    Vec2 _size{0, 0};
    Vec2 _alignment{0, 0};
    std::vector<PlacedGlyph> _glyphs;
};

using SharedTextLayout = std::shared_ptr<const TextLayout>;

} // namespace Engine
