/*
 * Arithmetic for upright rectangles and affine maps, on plain values with no shared state.
 */
#include "engine/draw/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>

namespace Engine {

bool Rect::Contains(Vec2 point) const {
    // The left and lower edges belong to the rectangle and the right and upper ones do not, so
    // adjoining rectangles never both claim a point.
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min, other.Min);
    // Keeps a miss from giving a negative size: spans 0 to 2 and 5 to 8 give 5 and 5, a width of
    // zero.
    return {min, glm::max(min, glm::min(Max, other.Max))};
}

Rect Rect::Shrunk(const Insets& insets) const {
    return {Min + Vec2(insets.Left, insets.Bottom), Max - Vec2(insets.Right, insets.Top)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 corner = Apply(rect.Min);
    const Vec2 across = AxisX * rect.Width();
    const Vec2 up = AxisY * rect.Height();
    // Each mapped side moves only the edge it points towards, so turning and mirroring need no
    // cases: an across of (-3, 0) moves the left edge by 3 and the right by none.
    return {corner + glm::min(across, 0.f) + glm::min(up, 0.f), corner + glm::max(across, 0.f) + glm::max(up, 0.f)};
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, Vec2(std::numeric_limits<float>::max())};

    Transform inverse{Vec2(AxisY.y, -AxisX.y) / determinant, Vec2(-AxisY.x, AxisX.x) / determinant};
    // Set last because it uses the inverted axes.
    inverse.Origin = -inverse.ApplyToDirection(Origin);
    return inverse;
}

Transform Transform::operator*(const Transform& child) const {
    return {ApplyToDirection(child.AxisX), ApplyToDirection(child.AxisY), Apply(child.Origin)};
}

} // namespace Engine
