/*
 * Starts the named animation on the skeleton and waits until its entry is complete or the play is
 * cancelled.
 */
#include "play/animations/SkeletalGameAnimation.h"

#include "engine/async/FrameLoop.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Game {

using namespace Engine;

Task<> SkeletalGameAnimation::PlayAsync(CancellationToken token) {
    const auto playing = BeginPlay(token);
    const auto entry = _skeletonAnimation.State().SetAnimation(0, _animationName, false);
    co_await Loop().WaitUntil([entry] { return entry->IsComplete(); }, playing);
}

} // namespace Game
