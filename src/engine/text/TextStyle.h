#pragma once

#include <compare>

namespace Engine {

enum class FontFamily { Sans, Serif };
enum class FontWeight { Regular, SemiBold, Bold };

struct FontFace {
    FontFamily Family = FontFamily::Sans;
    FontWeight Weight = FontWeight::Regular;
    bool Italic = false;

    auto operator<=>(const FontFace&) const = default;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// Everything that decides where a text's characters go.
struct TextStyle {
    FontFace Face;
    /// The size of the em, in canvas units.
    float Size = 40;
    /// When positive, a text that does not fit its box shrinks until it does, but not below this size.
    float MinSize = 0;
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    /// From one baseline to the next, in ems.
    float LineHeight = 1.3f;
    /// Added between characters, in ems.
    float LetterSpacing = 0;
    bool Wrap = true;
    /// With a MinSize, whether the text shrinks to fit on one line before it wraps, as a label had better.
    bool ShrinkBeforeWrapping = false;
    /// Whether `<b>` and `<i>` with their closing tags are markup. Any other tag is always plain text.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
