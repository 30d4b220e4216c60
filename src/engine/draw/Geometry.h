#pragma once

#include <glm/ext/vector_float2.hpp>

/// Plane geometry with y pointing up.
namespace Engine {

using Vec2 = glm::vec2;

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    /// What the insets take from a width and from a height.
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }

    bool operator==(const Insets&) const = default;
};

struct Rect {
    /// The lower left corner.
    Vec2 Min{0, 0};
    /// The upper right corner.
    Vec2 Max{0, 0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }

    /// The point at these fractions of the width and the height.
    Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }

    bool Contains(Vec2 point) const;
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Shrunk(const Insets& insets) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const { return Origin + ApplyToDirection(point); }
    Vec2 ApplyToDirection(Vec2 direction) const { return AxisX * direction.x + AxisY * direction.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;

    /// Negative for a map that mirrors, and zero for one that flattens.
    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
    /// The inverse of a flattening map takes every point to one that no rectangle contains.
    Transform Inverse() const;

    /// `parent * child` applies the child first.
    Transform operator*(const Transform& child) const;
    bool operator==(const Transform&) const = default;
};

} // namespace Engine
