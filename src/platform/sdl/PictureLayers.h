#pragma once

#include "engine/draw/DrawList.h"
#include "platform/sdl/PictureRecipe.h"
#include "platform/sdl/Texture.h"

#include <vector>

namespace Engine {

struct PictureLayer {
    PictureRecipe Recipe;
    /// What to show of the baked picture, in fractions from its upper left corner.
    Rect Part{{0, 0}, {1, 1}};
    float Opacity = 1;
};

/// What to bake and draw for a picture, from back to front. Blur is only ever baked at a few fixed strengths, and one
/// in between is a mix of its two neighbours, so a blur can be tweened at the cost of one more copy.
std::vector<PictureLayer> LayersOf(const PictureShape& picture, const Placement& place, Vec2 screenSize);

} // namespace Engine
