#pragma once

#include "engine/text/TextLayout.h"
#include "platform/sdl/Bitmap.h"

namespace Engine {

class SdlFonts;

/// The pixels wanted of a text.
struct TextRecipe {
    SharedTextLayout Layout;
    std::size_t VisibleCharacters = 0;
    Vec2 PixelsPerUnit{1, 1};
    Color Tint;
    /// The part of the text to draw, in pixels from the upper left corner of its block.
    Pixels Corner{0, 0};
    Pixels Size{0, 0};

    bool operator==(const TextRecipe&) const = default;
};

Bitmap Bake(const TextRecipe& recipe, const SdlFonts& fonts);

} // namespace Engine
