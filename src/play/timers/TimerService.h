/*
 * Declares the timer service, which works on the same TimerData as the save record, so a list that
 * is loaded there is at once the one searched here.
 */
#pragma once

#include "common/analytics/IAnalyticsService.h"
#include "common/save/ISaveService.h"
#include "play/timers/ITimerService.h"
#include "play/timers/TimerChecks.h"

namespace Game {

class TimerService final : public ITimerService {
public:
    TimerService(TimerData& data, Corvantis::Common::ISaveService& save,
                 Corvantis::Common::IAnalyticsService& analytics, TimerChecks& checks);

    // True for a finished timer too, until it is removed.
    bool Has(const TimerId& id) const override { return Get(id) != nullptr; }
    TimerPtr Get(const TimerId& id) const override;
    TimerPtr GetOrCreate(const TimerId& id, Base::TimeSpan offset) override;
    void Remove(const TimerId& id) override;
    void RemoveFinished() override;
    void Update(const TimerId& id, Base::DateTime newDateTime) override;
    void Update(const TimerId& id, Base::TimeSpan offsetTimeSpan) override;

private:
    // A reference, like the three below, so all four must outlive the service.
    TimerData& _data;
    Corvantis::Common::ISaveService& _save;
    Corvantis::Common::IAnalyticsService& _analytics;
    TimerChecks& _checks;
};

} // namespace Game
