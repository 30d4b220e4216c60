/*
 * Turns a motion or a typewriter's progress into a task to await.
 */
#include "minigames/host/ViewWaits.h"

#include "engine/async/FrameLoop.h"
#include "engine/ui/Typewriter.h"

namespace Game {

using namespace Engine;

Task<> PlayOn(Component& view, Motion motion, CancellationToken token) {
    return std::move(motion).CanceledBy(std::move(token)).Play(view).Wait();
}

Task<> WaitUntilWritten(const Typewriter& writer, CancellationToken token) {
    const auto isWritten = [&writer, firstFrame = true]() mutable {
        // The first check always fails, so a writer that has not started typing yet isn't taken
        // for one that has finished.
        return !std::exchange(firstFrame, false) && !writer.IsWriting();
    };
    return writer.Loop().WaitUntil(isWritten, std::move(token));
}

} // namespace Game
