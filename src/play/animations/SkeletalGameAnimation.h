/*
 * Lets the story play one animation of a skeleton. The skeleton is held by reference and must
 * outlive this component.
 */
#pragma once

#include "play/animations/GameAnimation.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class SkeletalGameAnimation final : public GameAnimation {
public:
    SkeletalGameAnimation(Engine::SkeletonAnimation& skeletonAnimation, std::string animationName)
        : _skeletonAnimation(skeletonAnimation), _animationName(std::move(animationName)) {}

    Engine::Task<> PlayAsync(Engine::CancellationToken token) override;

private:
    Engine::SkeletonAnimation& _skeletonAnimation;
    // The name within the skeleton; the story uses Id(), which is the node's name.
    std::string _animationName;
};

} // namespace Game
