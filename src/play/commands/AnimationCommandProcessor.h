#pragma once

#include "play/commands/ICommandProcessor.h"

namespace Engine {
class FrameLoop;
}

namespace Game {

class AnimationService;

/// Starts the animation, and lets the story go on without waiting for it.
class AnimationCommandProcessor final : public ICommandProcessor {
public:
    AnimationCommandProcessor(AnimationService& animations, Engine::FrameLoop& loop)
        : _animations(animations), _loop(loop) {}

    bool Match(const Corvantis::Story::Nodes::Command& command) const override;
    Engine::Task<bool> Process(Corvantis::Story::CommandPtr command) override;

private:
    AnimationService& _animations;
    Engine::FrameLoop& _loop;
};

} // namespace Game
