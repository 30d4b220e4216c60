/*
 * Builds motions that tween one property of a node, graphic or blur effect to a target. Node
 * fields are written in place through Drive, while values behind accessors are read once at the
 * start and written by their setter at each step.
 */
#include "engine/ui/Motions.h"

namespace Engine {
namespace {

// T is deduced from both the property and the target, so their types must match exactly. The
// property may be one component of a vector: with a node at (10, 20), MoveXTo to 50 writes x alone
// and y stays free for another motion.
template <class T>
Motion Drive(T& property, T to, Seconds duration, Ease ease) {
    return Tween(property, to, duration, ease).Bind([&property](T value) { property = value; });
}

} // namespace

Motion FillTo(FillableGraphic& graphic, float amount, Seconds duration, Ease ease) {
    return Tween(graphic.FillAmount(), amount, duration, ease).Bind([&graphic](float value) {
        graphic.SetFillAmount(value);
    });
}

Motion BlurTo(BlurEffect& effect, float intensity, Seconds duration, Ease ease) {
    return Tween(effect.Intensity(), intensity, duration, ease).Bind([&effect](float value) {
        effect.SetIntensity(value);
    });
}

Motion ScaleTo(Node& node, float scale, Seconds duration, Ease ease) {
    // The one factor becomes a vector because Scale is one; each axis runs from its own present
    // value.
    return Drive(node.Scale, Vec2(scale), duration, ease);
}

Motion MoveTo(Node& node, Vec2 position, Seconds duration, Ease ease) {
    return Drive(node.AnchoredPosition, position, duration, ease);
}

Motion MoveXTo(Node& node, float x, Seconds duration, Ease ease) {
    return Drive(node.AnchoredPosition.x, x, duration, ease);
}

Motion MoveYTo(Node& node, float y, Seconds duration, Ease ease) {
    return Drive(node.AnchoredPosition.y, y, duration, ease);
}

Motion MoveInWorldTo(Node& node, Vec2 position, Seconds duration, Ease ease) {
    // The target is a world position, set anew at each step, so it holds even if the parent moves
    // meanwhile.
    return Tween(node.WorldPosition(), position, duration, ease).Bind([&node](Vec2 value) {
        node.SetWorldPosition(value);
    });
}

Motion ResizeTo(Node& node, Vec2 sizeDelta, Seconds duration, Ease ease) {
    return Drive(node.SizeDelta, sizeDelta, duration, ease);
}

Motion MoveAnchorsTo(Node& node, Vec2 anchorMin, Vec2 anchorMax, Seconds duration, Ease ease) {
    return Motion::Together(
        {Drive(node.AnchorMin, anchorMin, duration, ease), Drive(node.AnchorMax, anchorMax, duration, ease)});
}

Motion MovePivotTo(Node& node, Vec2 pivot, Seconds duration, Ease ease) {
    return Drive(node.Pivot, pivot, duration, ease);
}

} // namespace Engine
