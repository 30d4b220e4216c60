#include "minigames/host/ViewWaits.h"

#include "engine/async/FrameLoop.h"
#include "engine/ui/Typewriter.h"

namespace Game {

using namespace Engine;

Task<> PlayOn(Component& view, Motion motion, CancellationToken token) {
    return std::move(motion).CanceledBy(std::move(token)).Play(view).Wait();
}

Task<> WaitUntilWritten(const Typewriter& writer, CancellationToken token) {
    co_await writer.Loop().NextFrame(token);
    co_await writer.Loop().WaitUntil([&writer] { return !writer.IsWriting(); }, token);
}

} // namespace Game
