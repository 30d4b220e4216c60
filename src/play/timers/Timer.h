#pragma once

#include "base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "play/timers/TimerId.h"

#include <memory>
#include <vector>

namespace Engine {
class FrameLoop;
class IClock;
} // namespace Engine

namespace Game {

/// The side of a timer that is its service's to use.
class ITimerHandler {
public:
    virtual ~ITimerHandler() = default;

    virtual void Stop() = 0;
    virtual void Update(Base::DateTime newEndDateTime) = 0;
};

/// Looks at the clock at once and then every second. Once finished it stays so, wherever its end is moved.
class Timer final : public ITimerHandler {
public:
    Timer(TimerId id, Base::DateTime endDateTime, const Engine::IClock& clock, const Engine::FrameLoop& loop);

    const TimerId& Id() const { return _id; }
    const Engine::ReactiveProperty<Base::DateTime>& EndDateTime() const { return _endDateTime; }
    const Engine::ReactiveProperty<bool>& Finished() const { return _finished; }

    /// Ends the check, as destroying the timer does.
    void Dispose() { _check.Release(); }

private:
    void Stop() override { _finished.Set(true); }
    void Update(Base::DateTime newEndDateTime) override { _endDateTime.Set(newEndDateTime); }

    TimerId _id;
    Engine::ReactiveProperty<Base::DateTime> _endDateTime;
    Engine::ReactiveProperty<bool> _finished;
    Base::Subscription _check;
};

/// Shared, because a screen may still be waiting on a timer that has been removed.
using TimerPtr = std::shared_ptr<Timer>;

struct TimerData {
    /// In the order in which they were created or loaded.
    std::vector<TimerPtr> Timers;
};

} // namespace Game
