#pragma once

#include "engine/text/TextStyle.h"

namespace Engine {

/// Measures the game's fonts. Everything is in ems, so a text wraps alike in windows of every size.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    virtual float Advance(FontFace face, char32_t character) const = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(FontFace face, char32_t left, char32_t right) const = 0;
    virtual float CapitalHeight(FontFace face) const = 0;
};

} // namespace Engine
