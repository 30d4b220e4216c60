#pragma once

#include "engine/draw/Geometry.h"

namespace Engine {

/// Points of a rectangle, in fractions of its size: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// Where a node lies in its parent's rectangle. By default it fills it. A node's own space has its origin at the pivot.
struct RectTransform {
    /// Two corners, in fractions of the parent.
    Vec2 AnchorMin{0, 0};
    Vec2 AnchorMax{1, 1};
    /// In fractions of the node itself. It is scaled and turned about this point.
    Vec2 Pivot = Anchor::Center;
    /// From the pivot's place between the anchors to the pivot.
    Vec2 AnchoredPosition{0, 0};
    /// How much larger the node is than the space between its anchors.
    Vec2 SizeDelta{0, 0};
    Vec2 Scale{1, 1};
    /// In degrees, counter-clockwise.
    float Rotation = 0;

    /// The node's rectangle in its own space.
    Rect RectIn(const Rect& parent) const;
    /// The pivot in the parent's space.
    Vec2 PositionIn(const Rect& parent) const;
    Transform ToParent(const Rect& parent) const;
};

} // namespace Engine
