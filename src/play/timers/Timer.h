#pragma once

#include "base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "play/timers/TimerId.h"

#include <memory>
#include <vector>

namespace Game {

class TimerChecks;

/// The side of a timer that is its service's to use.
class ITimerHandler {
public:
    virtual ~ITimerHandler() = default;

    virtual void Stop() = 0;
    virtual void Update(Base::DateTime newEndDateTime) = 0;
};

/// Looks at the clock at once and then, while it runs, every second. Once finished it stays so, wherever its end is
/// moved. The timer may outlive its `checks`, but is not moved after them.
class Timer final : public ITimerHandler {
public:
    Timer(TimerId id, Base::DateTime endDateTime, TimerChecks& checks);

    const TimerId& Id() const { return _id; }
    const Engine::ReactiveProperty<Base::DateTime>& EndDateTime() const { return _endDateTime; }
    const Engine::ReactiveProperty<bool>& Finished() const { return _finished; }

    /// Ends the check, as destroying the timer does.
    void Dispose() {
        _disposed = true;
        _check.Release();
    }

private:
    void Stop() override;
    void Update(Base::DateTime newEndDateTime) override;
    void Watch();

    TimerId _id;
    TimerChecks& _checks;
    Engine::ReactiveProperty<Base::DateTime> _endDateTime;
    Engine::ReactiveProperty<bool> _finished;
    Base::Subscription _check;
    bool _disposed = false;
};

/// Shared, because a screen may still be waiting on a timer that has been removed.
using TimerPtr = std::shared_ptr<Timer>;

struct TimerData {
    /// In the order in which they were created or loaded.
    std::vector<TimerPtr> Timers;
};

} // namespace Game
