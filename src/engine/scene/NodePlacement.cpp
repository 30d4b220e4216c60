/*
 * Places nodes within their parents and answers where they end up. The placement methods only
 * write anchors, pivot, offset and size, and return the node so that calls can be chained.
 * UpdateLayout then runs from parent to child and fits sizes to content. World transforms and
 * clips go the other way, recursing up to the node without a parent, whose surroundings are the
 * scene's canvas.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

/// Collapses a stretched node onto one edge of its parent, 0 being the near edge of that axis and 1 the far one.
Node& PinToEdge(Node& node, int axis, float edge, float thickness, float offset) {
    // With both anchors and the pivot at the same fraction, the space between the anchors is zero
    // on this axis. The size delta is then the thickness itself, and the offset runs from the
    // parent's edge to the node's matching edge.
    node.AnchorMin[axis] = node.AnchorMax[axis] = node.Pivot[axis] = edge;
    node.SizeDelta[axis] = thickness;
    node.AnchoredPosition[axis] = offset;
    return node;
}

} // namespace

Node& Node::Stretch(const Insets& insets) {
    AnchorMin = Anchor::BottomLeft;
    AnchorMax = Anchor::TopRight;
    SizeDelta = -insets.Total();
    // The offset moves the pivot, not the corner, hence the share of the insets taken off. In a
    // parent 200 wide, insets of 10 on the left and 40 in total give a width of 160. With the
    // pivot at 0.5 the offset is 10 - 20 = -10, so the pivot lies at 90 and the left edge at 10.
    AnchoredPosition = Vec2(insets.Left, insets.Bottom) - insets.Total() * Pivot;
    return *this;
}

Node& Node::Pin(Vec2 anchor, Vec2 size, Vec2 offset) {
    AnchorMin = AnchorMax = Pivot = anchor;
    SizeDelta = size;
    AnchoredPosition = offset;
    return *this;
}

Node& Node::PinTop(float height, const Insets& insets) {
    // Stretch has to come first: it sets both axes, and PinToEdge then overwrites the vertical
    // one. The offset is negative because y grows upwards.
    return PinToEdge(Stretch(insets), Y, 1, height, -insets.Top);
}

Node& Node::PinBottom(float height, const Insets& insets) {
    return PinToEdge(Stretch(insets), Y, 0, height, insets.Bottom);
}

Node& Node::PinLeft(float width, const Insets& insets) {
    return PinToEdge(Stretch(insets), X, 0, width, insets.Left);
}

Node& Node::PinRight(float width, const Insets& insets) {
    return PinToEdge(Stretch(insets), X, 1, width, -insets.Right);
}

Node& Node::ClipChildren() {
    _clipsChildren = true;
    return *this;
}

Node& Node::FitToContent(Fit fit) {
    _fit = fit;
    return *this;
}

Node& Node::Hint(const LayoutHints& hints) {
    _hints = hints;
    return *this;
}

float Node::PreferredWidth() const {
    // A hinted width wins outright, without the MaxWidth cap. Otherwise the first component with a
    // measurement decides, and later ones are not asked.
    if (_hints.Width) return *_hints.Width;
    for (const auto& component : _components) {
        if (const auto width = component->MeasureWidth()) return std::min(*width, _hints.MaxWidth);
    }
    return _hints.Flexible > 0 ? 0 : SizeDelta.x;
}

float Node::PreferredHeight(float width) const {
    if (_hints.Height) return *_hints.Height;
    for (const auto& component : _components) {
        if (const auto height = component->MeasureHeight(width)) return std::max(*height, _hints.MinHeight);
    }
    return std::max(_hints.Flexible > 0 ? 0 : SizeDelta.y, _hints.MinHeight);
}

void Node::UpdateLayout() {
    const auto betweenAnchors = [this] { return ParentRect().Size() * (AnchorMax - AnchorMin); };
    // SizeDelta comes on top of the space between the anchors, so that space is taken off first.
    // If the anchors span 300 and the content wants 120, it becomes -180.
    if (_fit == Fit::Width || _fit == Fit::Both) SizeDelta.x = PreferredWidth() - betweenAnchors().x;
    if (_fit == Fit::Height || _fit == Fit::Both) SizeDelta.y = PreferredHeight() - betweenAnchors().y;
    for (const auto& component : _components) {
        if (component->_running) component->OnLayout();
    }
    // Children come last because their ParentRect is this node's rectangle, which the fitting
    // above and the OnLayout hooks may change.
    for (const auto& child : _children) {
        if (child->_active) child->UpdateLayout();
    }
}

Rect Node::ParentRect() const {
    return _parent ? _parent->LocalRect() : _scene.Canvas();
}

Transform Node::ToWorld() const {
    const Transform toParent = ToParent(ParentRect());
    return _parent ? _parent->ToWorld() * toParent : toParent;
}

void Node::SetWorldPosition(Vec2 position) {
    if (!_parent) return SetLocalPosition(position);
    // A parent that is scaled to nothing shows all of its points in one place.
    if (_parent->ToWorld().Determinant() != 0) SetLocalPosition(_parent->WorldToLocal(position));
}

Rect Node::WorldClip() const {
    if (!_parent) return _scene.Canvas();
    const Rect outer = _parent->WorldClip();
    // A node's own flag does not clip the node itself, only what lies under it, so the parent's
    // flag is the one asked here.
    return _parent->_clipsChildren ? outer.Intersection(_parent->WorldBounds()) : outer;
}

} // namespace Engine
