/*
 * Looks up, adds, moves and removes timers in the shared TimerData, and saves after a change.
 * Lookups go through Get, and an id that it does not find makes Remove and Update do nothing.
 * Creation and removal are also reported to analytics.
 */
#include "play/timers/TimerService.h"

#include "engine/device/IClock.h"
#include "play/analytics/GameEvents.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Common;
using namespace Engine;

TimerService::TimerService(TimerData& data, ISaveService& save, IAnalyticsService& analytics, TimerChecks& checks)
    : _data(data), _save(save), _analytics(analytics), _checks(checks) {}

TimerPtr TimerService::Get(const TimerId& id) const {
    const auto timer = std::ranges::find(_data.Timers, id, &Timer::Id);
    return timer == _data.Timers.end() ? nullptr : *timer;
}

TimerPtr TimerService::GetOrCreate(const TimerId& id, Base::TimeSpan offset) {
    // An existing timer keeps its end; the offset counts only for a new one.
    if (auto existing = Get(id)) return existing;
    auto timer = std::make_shared<Timer>(id, _checks.Clock().UtcNow() + offset, _checks);
    _data.Timers.push_back(timer);
    _analytics.LogEvent(Events::Timer::TimerOpened(id));
    _save.Save();
    return timer;
}

void TimerService::Remove(const TimerId& id) {
    // Holds the timer past the erase, since the event below still reads its id.
    const auto timer = Get(id);
    if (!timer) return;
    // Stop is private in Timer and public in ITimerHandler, hence the cast.
    static_cast<ITimerHandler&>(*timer).Stop();
    std::erase(_data.Timers, timer);
    _analytics.LogEvent(Events::Timer::Skip(timer->Id()));
    _save.Save();
}

void TimerService::RemoveFinished() {
    std::vector<TimerPtr> removed;
    // Only gathers here; the events and the single save wait until the list is whole again.
    std::erase_if(_data.Timers, [&removed](const TimerPtr& timer) {
        if (!timer->Finished().Value()) return false;
        removed.push_back(timer);
        return true;
    });
    if (removed.empty()) return;
    for (const auto& timer : removed) _analytics.LogEvent(Events::Timer::Skip(timer->Id()));
    _save.Save();
}

void TimerService::Update(const TimerId& id, Base::DateTime newDateTime) {
    const std::shared_ptr<ITimerHandler> timer = Get(id);
    if (!timer) return;
    timer->Update(newDateTime);
    _save.Save();
}

void TimerService::Update(const TimerId& id, Base::TimeSpan offsetTimeSpan) {
    // Counts from the present end, not from now: 12:00 with an offset of -5 minutes becomes 11:55.
    if (const auto timer = Get(id)) Update(id, timer->EndDateTime().Value() + offsetTimeSpan);
}

} // namespace Game
