#pragma once

#include "common/analytics/AnalyticsEvent.h"
#include "engine/device/IClock.h"

#include <atomic>
#include <cstdint>

namespace Corvantis::Common {

/// The live session data. A timestamp that is not set is Base::MinDateTime.
class AnalyticsData {
public:
    explicit AnalyticsData(const Engine::IClock& clock) : _clock(clock) {}

    /// Safe on any thread, since ad revenue is logged on the ads SDK's.
    Base::TimeSpan TimeSinceInstall() const {
        const Base::DateTime installed = InstallTimestamp;
        return installed == Base::MinDateTime ? Base::TimeSpan::zero() : _clock.UtcNow() - installed;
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
