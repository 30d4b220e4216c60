/*
 * Bakes panels and rounded corners pixel by pixel from one measure, the signed distance from a
 * pixel's middle to the outline, which is then turned into a share of coverage. A panel's recipe
 * can be made compact first, which keeps its corners but drops the middle that stretching brings
 * back.
 */
#include "platform/sdl/RoundedShapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// From the middle of a pixel to the edge of a rounded rectangle that starts at the origin; negative inside.
float DistanceToEdge(Pixels pixel, Pixels size, float radius) {
    const Vec2 half = Vec2(size) / 2.f;
    // A radius above half the shorter side would turn half - radius negative, so it is capped
    // there and the ends become half circles.
    radius = std::min({radius, half.x, half.y});
    const Vec2 beyond = glm::abs(Vec2(pixel) + 0.5f - half) - (half - radius);
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// With the sharp feather, a distance of 0 gives 0.5, and half a pixel in or out gives 1 or 0.
float Coverage(float distance, float feather = 0.5f) {
    if (feather <= 0.5f) return std::clamp(0.5f - distance, 0.f, 1.f);
    return 1 - glm::smoothstep(-feather, feather, distance);
}

Color Over(Color front, Color back) {
    const float alpha = front.A + back.A * (1 - front.A);
    // Even a clear pixel keeps a fitting colour, which filtering mixes into its neighbours.
    return Lerp(back, front, alpha > 0 ? front.A / alpha : 0).WithAlpha(alpha);
}

} // namespace

int PanelRecipe::Margin() const {
    return static_cast<int>(std::ceil(Feather));
}

int PanelRecipe::CornerSize() const {
    const float radius = std::min(CornerRadius, static_cast<float>(std::min(Size.x, Size.y)) / 2);
    return Margin() + static_cast<int>(std::ceil(std::max({radius, Border.Width, Feather})));
}

// Radius 12 with a border of 2 and the default feather has a margin of 1 and a corner size of 13,
// so 25 pixels are enough: two corners and one to stretch. A gradient keeps its full height, as
// its rows differ.
PanelRecipe PanelRecipe::Compact() const {
    const int enough = 2 * (CornerSize() - Margin()) + 1;
    PanelRecipe compact = *this;
    compact.Size = {std::min(Size.x, enough), Top == Bottom ? std::min(Size.y, enough) : Size.y};
    return compact;
}

Bitmap Bake(const PanelRecipe& panel) {
    const int margin = panel.Margin();
    Bitmap bitmap(panel.Size + 2 * margin);
    for (int y = 0; y < bitmap.Size().y; ++y) {
        const float depth = (static_cast<float>(y - margin) + 0.5f) / static_cast<float>(panel.Size.y);
        const Color fill = Lerp(panel.Top, panel.Bottom, std::clamp(depth, 0.f, 1.f));
        for (int x = 0; x < bitmap.Size().x; ++x) {
            const float distance = DistanceToEdge(Pixels(x, y) - margin, panel.Size, panel.CornerRadius);
            const float inside = Coverage(distance, panel.Feather);
            // The division undoes the factor `inside` that the final alpha brings in again; where
            // nothing is covered, it would divide by zero.
            const float onBorder = inside > 0 ? 1 - Coverage(distance + panel.Border.Width) / inside : 1;
            const float borderAlpha = panel.Border.Width > 0 ? panel.Border.Tint.A * onBorder : 0;
            const Color color = Over(panel.Border.Tint.WithAlpha(borderAlpha), fill);
            bitmap.At(x, y) = Pixel::From(color.WithAlpha(color.A * inside));
        }
    }
    return bitmap;
}

void RoundCorners(Bitmap& bitmap, float radius) {
    for (int y = 0; y < bitmap.Size().y; ++y) {
        // The arcs don't reach these rows, whose coverage is 1 throughout.
        if (static_cast<float>(std::min(y, bitmap.Size().y - 1 - y)) >= radius) continue;
        for (int x = 0; x < bitmap.Size().x; ++x) {
            std::uint8_t& alpha = bitmap.At(x, y).A;
            // The old alpha is scaled, so transparent parts stay so, but a second call would thin
            // the edge again.
            alpha = static_cast<std::uint8_t>(alpha * Coverage(DistanceToEdge({x, y}, bitmap.Size(), radius)));
        }
    }
}

} // namespace Engine
