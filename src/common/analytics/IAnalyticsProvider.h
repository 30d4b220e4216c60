#pragma once

#include "common/analytics/AnalyticsEvent.h"

namespace Corvantis::Common {

/// Converts events for one outside SDK. Called from any thread.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void LogEvent(const AnalyticsEvent& analyticsEvent) = 0;
};

} // namespace Corvantis::Common
