#pragma once

#include "common/analytics/AnalyticsEvent.h"
#include "engine/device/IClock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Corvantis::Common {

/// The live session data. A timestamp that is not set is Base::MinDateTime.
class AnalyticsData {
public:
    explicit AnalyticsData(const Engine::IClock& clock) : _clock(clock) {}

    /// Safe on any thread, since ad revenue is logged on the ads SDK's. An install time after now, as a clock set back
    /// leaves it, counts as now.
    Base::TimeSpan TimeSinceInstall() const {
        const Base::DateTime installed = InstallTimestamp;
        if (installed == Base::MinDateTime) return Base::TimeSpan::zero();
        return std::max(_clock.UtcNow() - installed, Base::TimeSpan::zero());
    }

    /// The parameter that dates an event.
    AnalyticsParameter TimeSinceInstallParameter() const {
        return {"time_since_install_sec", Engine::Seconds(TimeSinceInstall()).count()};
    }

    std::string ToString() const { return "AnalyticsData"; }

    std::atomic<Base::DateTime> InstallTimestamp = Base::MinDateTime;
    Base::DateTime SessionStartTimestamp = Base::MinDateTime;
    /// The running session included.
    std::int32_t SessionCount = 0;

private:
    const Engine::IClock& _clock;
};

} // namespace Corvantis::Common
