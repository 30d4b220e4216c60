#include "engine/async/FrameLoop.h"

#include "engine/async/Failure.h"
#include "engine/device/IClock.h"

#include <algorithm>

namespace Engine {
namespace {

Task<> LogFailureOf(Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        LogCurrentFailure();
    }
}

} // namespace

FrameLoop::FrameLoop(const IClock& clock) : _clock(clock), _start(clock.Monotonic()) {}

FrameLoop::~FrameLoop() {
    Stop();
}

void FrameLoop::Tick() {
    AdvanceTime();
    _mailbox.Deliver();
    for (auto* phase : {&_resuming, &_updating, &_lateUpdating, &_frameEnding}) {
        RunLoggingFailure([phase] { phase->Emit(); });
    }
    DropFinishedTasks();
}

void FrameLoop::Stop() {
    _stopped = true;
    _mailbox.Close();
    const auto dropped = std::exchange(_forgotten, {});
}

void FrameLoop::Reopen() {
    _stopped = false;
    _mailbox = {};
}

Task<> FrameLoop::Delay(Seconds scaledTime, CancellationToken token) const {
    return WaitUntil([this, end = _time + scaledTime] { return _time >= end; }, std::move(token));
}

Task<> FrameLoop::DelayRealTime(Seconds realTime, CancellationToken token) const {
    return WaitUntil([this, end = _realTime + realTime] { return _realTime >= end; }, std::move(token));
}

Task<> FrameLoop::WaitUntil(std::function<bool()> condition, CancellationToken token) const {
    token.ThrowIfCancellationRequested();
    while (!condition()) co_await NextFrame(token);
}

Base::Subscription FrameLoop::BeginBackgroundWork() {
    ++*_backgroundWork;
    return Base::Subscription([count = _backgroundWork] { --*count; });
}

void FrameLoop::AdvanceTime() {
    const auto now = _clock.Monotonic() - _start;
    _deltaTime = std::min(now - _realTime, MaxDeltaTime) * _timeScale;
    _time += _deltaTime;
    _realTime = now;
}

void FrameLoop::Adopt(Task<> task) {
    auto watched = LogFailureOf(std::move(task));
    if (!watched.IsDone() && !_stopped) _forgotten.push_back(std::move(watched));
}

void FrameLoop::DropFinishedTasks() {
    _forgotten.remove_if([](const Task<>& task) { return task.IsDone(); });
}

} // namespace Engine
