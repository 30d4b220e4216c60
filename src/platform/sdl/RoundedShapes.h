#pragma once

#include "engine/draw/DrawList.h"
#include "platform/sdl/Bitmap.h"

namespace Engine {

/// A rounded rectangle, measured in pixels.
struct PanelRecipe {
    Pixels Size{0, 0};
    float CornerRadius = 0;
    Color Top;
    Color Bottom;
    PanelBorder Border;
    /// How far to each side of the edge the shape fades. Half a pixel makes a sharp, smooth edge.
    float Feather = 0.5f;

    /// The room that the bitmap has around the shape.
    int Margin() const;
    /// How far in from the bitmap's edges its rows and columns still differ from their neighbours.
    int CornerSize() const;
    /// The smallest panel that gives this one when its middle row and column are stretched.
    PanelRecipe Compact() const;

    bool operator==(const PanelRecipe&) const = default;
};

Bitmap Bake(const PanelRecipe& panel);

void RoundCorners(Bitmap& bitmap, float radius);

} // namespace Engine
