#pragma once

#include "engine/draw/Sprite.h"
#include "platform/sdl/Bitmap.h"

#include <stop_token>

namespace Engine {

/// The pixels wanted of a picture.
struct PictureRecipe {
    Sprite Picture;
    /// In fractions of the picture, from its upper left corner.
    Rect Part{{0, 0}, {1, 1}};
    Pixels Size{1, 1};
    /// In pixels, as is the blur's deviation.
    float CornerRadius = 0;
    float Blur = 0;
    /// Which of the fixed strengths of blur this is, whatever the size.
    int BlurLevel = 0;
    /// Clear pixels around the picture, which smooth its edges when it is turned.
    int Margin = 0;

    /// Whether either could stand in for the other, once scaled.
    bool LooksLike(const PictureRecipe& other) const;

    bool operator==(const PictureRecipe&) const = default;
};

/// Safe on any thread, and on several at once. Throws an error that names the picture when it cannot be read, and one
/// once a stop is requested, which a PNG or JPEG heeds between two of its rows.
Bitmap Bake(const PictureRecipe& recipe, const std::stop_token& stop = {});

} // namespace Engine
