#pragma once

#include "play/timers/Timer.h"

namespace Game {

/// Every change asks for a save. Changing a timer that does not exist does nothing.
class ITimerService {
public:
    virtual ~ITimerService() = default;

    virtual bool Has(const TimerId& id) const = 0;
    /// Null when there is none.
    virtual TimerPtr Get(const TimerId& id) const = 0;
    /// A new timer ends `offset` from now; an existing one is left as it is.
    virtual TimerPtr GetOrCreate(const TimerId& id, Base::TimeSpan offset) = 0;
    /// Whoever waits on the timer sees it finish.
    virtual void Remove(const TimerId& id) = 0;
    /// Removes every finished timer itself, whatever other timer shares its id, with one "timer_skip" each and one
    /// save for them all.
    virtual void RemoveFinished() = 0;
    virtual void Update(const TimerId& id, Base::DateTime newDateTime) = 0;
    virtual void Update(const TimerId& id, Base::TimeSpan offsetTimeSpan) = 0;
};

} // namespace Game
