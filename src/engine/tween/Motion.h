#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Seconds.h"
#include "engine/async/Task.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class FrameLoop;
class MotionHandle;

/// Whatever a motion is played on, and dies with: a node or a component.
template <class T>
concept MotionTarget = requires(T& target) {
    { target.Loop() } -> std::same_as<FrameLoop&>;
    { target.DestroyedToken() } -> std::convertible_to<CancellationToken>;
};

enum class LoopType { Restart, Yoyo };

/// Something that changes over scaled time, described but not yet started. Tween makes the usual ones.
class Motion {
public:
    static constexpr int Forever = -1;

    /// `seek` puts things as they are at a progress from 0 to 1.
    Motion(Seconds duration, std::function<void(float)> seek);

    /// One after another, or all starting together. The parts give their timing only, not their loops or actions.
    static Motion Sequence(std::vector<Motion> parts);
    static Motion Together(std::vector<Motion> parts);

    [[nodiscard]] Motion WithLoops(int count, LoopType type) &&;
    [[nodiscard]] Motion OnComplete(std::function<void()> action) &&;
    /// The action does not run when the target has been destroyed.
    [[nodiscard]] Motion OnCancel(std::function<void()> action) &&;
    [[nodiscard]] Motion CanceledBy(CancellationToken token) &&;

    /// Applies the start at once and moves on with every frame. Dropping the handle does not stop it.
    MotionHandle Play(MotionTarget auto& target) &&;

private:
    friend class MotionHandle;

    void SeekTime(Seconds time) const;
    float ProgressAt(double passes) const;
    Task<> Advance(FrameLoop* loop, CancellationToken token) const;

    Seconds _duration;
    std::function<void(float)> _seek;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::function<void()> _onComplete;
    std::function<void()> _onCancel;
    CancellationToken _token;
};

/// A motion that was started, or none. Awaiting it ends as cancelled when the motion is cancelled.
class MotionHandle {
public:
    MotionHandle() = default;
    MotionHandle(Motion motion, FrameLoop& loop, CancellationToken targetDestroyed);

    bool IsActive() const;

    /// Leaves things as they are now. The cancel action has run, and whoever waits has resumed, when this returns.
    void Cancel() const;

    /// Cancels the motion that it holds, then plays and holds the new one.
    MotionHandle Replace(MotionTarget auto& target, Motion motion) {
        // Whoever waited for the old motion may start yet another from inside Cancel.
        while (IsActive()) Cancel();
        return *this = std::move(motion).Play(target);
    }

    /// The token ends the wait, not the motion.
    Task<> Wait(CancellationToken token = {}) const;
    auto operator co_await() const { return Wait().operator co_await(); }

private:
    struct Playback;

    static Task<> Run(Motion motion, FrameLoop* loop, std::shared_ptr<Playback> playback);

    std::shared_ptr<Playback> _playback;
};

MotionHandle Motion::Play(MotionTarget auto& target) && {
    return MotionHandle(std::move(*this), target.Loop(), target.DestroyedToken());
}

} // namespace Engine
