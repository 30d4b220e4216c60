/*
 * Steps an image through the frames, waiting after each, and hides the node when the play ends or
 * is cancelled.
 */
#include "play/animations/FlipbookAnimation.h"

#include "base/ScopeExit.h"
#include "engine/async/FrameLoop.h"
#include "engine/ui/Image.h"

namespace Game {

using namespace Engine;

Task<> FlipbookAnimation::PlayAsync(CancellationToken token) {
    const auto playing = BeginPlay(token);
    const Base::ScopeExit putAway([this] { Owner().SetActive(false); });
    for (const auto& frame : _frames) {
        _image.SetPicture(frame);
        // With 4 frames and a speed of 2 seconds, each shows for 0.5; with no frames the loop is
        // skipped, so nothing is divided by zero.
        co_await Loop().Delay(_speed / _frames.size(), playing);
    }
}

} // namespace Game
