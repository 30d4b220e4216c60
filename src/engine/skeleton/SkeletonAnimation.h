#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Engine {

/// Moves a graphic's skeleton in scaled time, while its own node is active.
class SkeletonAnimation final : public Component {
public:
    explicit SkeletonAnimation(SkeletonGraphic& graphic) : _state(graphic.Skeleton()) {}

    AnimationState& State() { return _state; }

private:
    void OnUpdate(Seconds deltaTime) override { _state.Advance(deltaTime); }
    bool IsAnimating() const override { return _state.IsPlaying(); }

    AnimationState _state;
};

} // namespace Engine
