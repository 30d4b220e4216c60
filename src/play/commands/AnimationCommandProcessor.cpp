/*
 * Handles animation commands by handing the play to the frame loop and answering at once. The
 * answer is true on each path, so an animation that cannot start does not hold up the story.
 */
#include "play/commands/AnimationCommandProcessor.h"

#include "base/Log.h"
#include "engine/async/FrameLoop.h"
#include "play/animations/AnimationService.h"
#include "story/Commands.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

bool AnimationCommandProcessor::Match(const Nodes::Command& command) const {
    return As<Commands::Animation>(command) != nullptr;
}

Task<bool> AnimationCommandProcessor::Process(CommandPtr command) {
    const auto* animation = As<Commands::Animation>(command);
    if (!animation) co_return true;

    // Only a literal id is taken; an expression is not evaluated here, just logged and skipped.
    if (const auto* id = As<Values::String>(animation->AnimationId)) {
        _loop.Forget(_animations.PlayAsync(id->Value));
    } else {
        Base::Log::Error("The animation of '{}' is skipped: its id is not a literal.",
                         Base::Log::Outside(animation->Id.ToString()));
    }
    co_return true;
}

} // namespace Game
