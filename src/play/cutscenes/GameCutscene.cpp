/*
 * Wraps each kind of cutscene's OnPlay in one shared frame: mark as playing, activate the node,
 * play, put away. The clip kind waits until its player stops, while the skeletal kind runs its own
 * timeline of fades and a delay.
 */
#include "play/cutscenes/GameCutscene.h"

#include "base/ScopeExit.h"
#include "engine/async/FrameLoop.h"
#include "engine/skeleton/ClipPlayer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Motions.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int Track = 0;
constexpr Seconds FadeDuration = 0.3s;

} // namespace

Task<> GameCutscene::PlayAsync(CancellationToken token) {
    // Being a scope guard, this runs on a normal end and also when OnPlay throws, as a canceled
    // wait does. The node is inactive before observers hear that the play is over.
    const Base::ScopeExit putAway([this] {
        Owner().SetActive(false);
        _isPlaying.Set(false);
    });
    _isPlaying.Set(true);
    Owner().SetActive(true);
    co_await OnPlay(token);
}

Task<> AnimationCutscene::OnPlay(CancellationToken token) {
    _animation.Play();
    co_await Loop().WaitUntil([this] { return !_animation.IsPlaying(); }, token);
    _animation.Stop();
}

Task<> SkeletalCutscene::OnPlay(CancellationToken token) {
    auto& state = _skeletonAnimation.State();
    // The subscription lives as long as this coroutine's frame. A skip empties the track but
    // leaves the fades and the delay below to run their course.
    const auto skipping = SkipEvent().Subscribe([&state, token] {
        if (!token.IsCancellationRequested()) state.ClearTrack(Track);
    });

    state.ClearTrack(Track);
    _skeleton.Skeleton().SetBonesToSetupPose();
    _skeleton.Skeleton().SetSlotsToSetupPose();
    const Seconds duration = state.SetAnimation(Track, _animationProperty, true)->Duration();

    co_await CrossFadeSkeleton(0, 1);
    // The delay counts from the end of the fade-in: for a 2 s animation, 0.3 s of fade and 1.7 s
    // of delay make one pass, and the fade-out follows.
    co_await Loop().Delay(duration - FadeDuration);
    co_await CrossFadeSkeleton(1, 0);
}

Task<> SkeletalCutscene::CrossFadeSkeleton(float from, float to) {
    _skeleton.SetAlpha(from);
    co_await FadeTo(_skeleton, to, FadeDuration).Play(*this);
}

} // namespace Game
