#pragma once

#include "common/analytics/AnalyticsEvent.h"

namespace Corvantis::Common {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Hands the event to every provider. Callable from any thread; a provider's failure is only logged.
    virtual void LogEvent(const AnalyticsEvent& analyticsEvent) = 0;
};

} // namespace Corvantis::Common
