/*
 * Plays motions, each a duration and a function that sets the state for a progress from 0 to 1.
 * Sequence and Together build such a function from those of their parts, using only the parts'
 * durations and seeks, not their loops, callbacks or tokens. A MotionHandle launches Run, which
 * seeks frame by frame through Advance, then calls one callback and settles the waiters; both
 * share a Playback.
 */
#include "engine/tween/Motion.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Failure.h"
#include "engine/async/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Motion::Motion(Seconds duration, std::function<void(float)> seek)
    : _duration(std::max(duration, Seconds::zero())), _seek(std::move(seek)) {}

Motion Motion::Sequence(std::vector<Motion> parts) {
    Seconds total{};
    for (const auto& part : parts) total += part._duration;
    return {total, [total, parts = std::move(parts)](float progress) {
                // At the end the time is made huge, so that rounding cannot keep the last part
                // from reaching its own end.
                auto time = progress < 1 ? total * static_cast<double>(progress) : Seconds::max();
                for (const auto& part : parts) {
                    part.SeekTime(time);
                    // Parts already passed are sought to their ends, and those still to come are
                    // left alone. With parts of 1 and 3 seconds, progress 0.5 ends the first and
                    // puts the second at 1/3.
                    if (time < part._duration) break;
                    time -= part._duration;
                }
            }};
}

Motion Motion::Together(std::vector<Motion> parts) {
    Seconds longest{};
    for (const auto& part : parts) longest = std::max(longest, part._duration);
    return {longest, [longest, parts = std::move(parts)](float progress) {
                for (const auto& part : parts) part.SeekTime(longest * static_cast<double>(progress));
            }};
}

Motion Motion::WithLoops(int count, LoopType type) && {
    _loops = count;
    _loopType = type;
    return std::move(*this);
}

Motion Motion::OnComplete(std::function<void()> action) && {
    _onComplete = std::move(action);
    return std::move(*this);
}

Motion Motion::OnCancel(std::function<void()> action) && {
    _onCancel = std::move(action);
    return std::move(*this);
}

Motion Motion::CanceledBy(CancellationToken token) && {
    _token = std::move(token);
    return std::move(*this);
}

void Motion::SeekTime(Seconds time) const {
    _seek(time < _duration ? static_cast<float>(time / _duration) : 1);
}

float Motion::ProgressAt(double passes) const {
    // The end belongs to the last pass at progress 1, not to a new pass at 0. Two Yoyo loops thus
    // finish at 0, while 1.25 passes give 0.75 on the way back.
    const bool ended = _loops != Forever && passes >= _loops;
    const double pass = ended ? _loops - 1 : std::floor(passes);
    const auto progress = ended ? 1 : static_cast<float>(passes - pass);
    const bool backwards = _loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    return backwards ? 1 - progress : progress;
}

Task<> Motion::Advance(FrameLoop* loop, CancellationToken token) const {
    token.ThrowIfCancellationRequested();
    // Without a duration there are no passes to count, so it jumps to the end once, whatever its
    // loops.
    if (_duration == Seconds::zero()) co_return _seek(1);

    const auto start = loop->Time();
    for (;;) {
        const double passes = (loop->Time() - start) / _duration;
        _seek(ProgressAt(passes));
        // Checked after seeking, so the final state is set even when a frame oversteps the end.
        if (_loops != Forever && passes >= _loops) co_return;
        co_await loop->NextFrame(token);
    }
}

struct MotionHandle::Playback {
    CancellationToken TargetDestroyed;
    CancellationTokenSource Stop;
    CompletionSource<> Ended;
    bool Active = true;
};

MotionHandle::MotionHandle(Motion motion, FrameLoop& loop, CancellationToken targetDestroyed)
    : _playback(std::make_shared<Playback>(targetDestroyed,
                                           CancellationTokenSource::Linked({targetDestroyed, motion._token}))) {
    loop.Forget(Run(std::move(motion), &loop, _playback));
}

bool MotionHandle::IsActive() const {
    return _playback && _playback->Active && !_playback->Stop.Token().IsCancellationRequested();
}

void MotionHandle::Cancel() const {
    if (_playback) _playback->Stop.Cancel();
}

Task<> MotionHandle::Wait(CancellationToken token) const {
    return _playback ? _playback->Ended.Wait(std::move(token)) : CompletedTask();
}

Task<> MotionHandle::Run(Motion motion, FrameLoop* loop, std::shared_ptr<Playback> playback) {
    bool completed = false;
    try {
        co_await motion.Advance(loop, playback->Stop.Token());
        completed = true;
    } catch (...) {
        LogCurrentFailure();
    }
    // Cleared before the callback, which therefore finds the handle inactive.
    playback->Active = false;

    const auto& action = completed ? motion._onComplete : motion._onCancel;
    // Once the target is destroyed neither callback runs, but waiters are still released below.
    if (action && !playback->TargetDestroyed.IsCancellationRequested()) RunLoggingFailure(action);
    completed ? playback->Ended.TrySetResult() : playback->Ended.TrySetCanceled();
}

} // namespace Engine
