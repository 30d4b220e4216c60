/*
 * Turns anchors, pivot and offsets into a node's rectangle, its pivot's place in the parent and
 * the transform between the two spaces.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return Rect::FromSize(-size * Pivot, size);
}

Vec2 RectTransform::PositionIn(const Rect& parent) const {
    return parent.PointAt(AnchorMin + (AnchorMax - AnchorMin) * Pivot) + AnchoredPosition;
}

Transform RectTransform::ToParent(const Rect& parent) const {
    return Transform::From(PositionIn(parent), Rotation, Scale);
}

} // namespace Engine
