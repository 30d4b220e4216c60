#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BlurEffect.h"
#include "engine/ui/Graphic.h"

/// The usual motions of the scene. Each runs from the value that the property has when the motion is described; to
/// start from another, set that first. Play it on something that does not outlive what it moves:
///
///     co_await _fade.Replace(*this, FadeTo(_group, 0, 0.5s));
namespace Engine {

/// For a canvas group or any graphic.
template <class Faded>
Motion FadeTo(Faded& faded, float alpha, Seconds duration, Ease ease = Ease::Linear) {
    return Tween(faded.Alpha(), alpha, duration, ease).Bind([&faded](float value) { faded.SetAlpha(value); });
}

Motion FillTo(FillableGraphic& graphic, float amount, Seconds duration, Ease ease = Ease::Linear);
Motion BlurTo(BlurEffect& effect, float intensity, Seconds duration, Ease ease = Ease::Linear);

Motion ScaleTo(Node& node, float scale, Seconds duration, Ease ease = Ease::Linear);

/// These move the anchored position.
Motion MoveTo(Node& node, Vec2 position, Seconds duration, Ease ease = Ease::Linear);
Motion MoveXTo(Node& node, float x, Seconds duration, Ease ease = Ease::Linear);
Motion MoveYTo(Node& node, float y, Seconds duration, Ease ease = Ease::Linear);
Motion MoveInWorldTo(Node& node, Vec2 position, Seconds duration, Ease ease = Ease::Linear);

Motion ResizeTo(Node& node, Vec2 sizeDelta, Seconds duration, Ease ease = Ease::Linear);
Motion MoveAnchorsTo(Node& node, Vec2 anchorMin, Vec2 anchorMax, Seconds duration, Ease ease = Ease::Linear);
Motion MovePivotTo(Node& node, Vec2 pivot, Seconds duration, Ease ease = Ease::Linear);

} // namespace Engine
