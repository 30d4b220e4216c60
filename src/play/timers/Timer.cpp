/*
 * Keeps one watch on the end time, which stops the timer when it fires; a new end time replaces
 * the watch unless the timer has finished or been disposed.
 */
#include "play/timers/Timer.h"

#include "engine/device/IClock.h"
#include "play/timers/TimerChecks.h"

namespace Game {

Timer::Timer(TimerId id, Base::DateTime endDateTime, TimerChecks& checks)
    : _id(std::move(id)), _checks(checks), _endDateTime(endDateTime) {
    // An end equal to the present moment is still watched.
    if (checks.Clock().UtcNow() > endDateTime)
        Stop();
    else
        Watch();
}

void Timer::Stop() {
    _check.Release();
    _finished.Set(true);
}

void Timer::Update(Base::DateTime newEndDateTime) {
    _endDateTime.Set(newEndDateTime);
    if (!_finished.Value() && !_disposed) Watch();
}

void Timer::Watch() {
    _check = _checks.Watch(_endDateTime.Value(), [this] { Stop(); });
}

} // namespace Game
