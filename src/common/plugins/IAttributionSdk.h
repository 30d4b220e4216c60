#pragma once

#include "common/analytics/AnalyticsEvent.h"

#include <optional>
#include <string>

namespace Corvantis::Common {

struct AttributionSettings {
    std::string ApiKey;
    std::string ApiSecret;
    bool StartsAutomatically = true;
};

struct AdRevenue {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::optional<std::string> NetworkName;
    std::string Precision;
    std::string AdUnitId;
    std::string AdType;
    std::string PlacementId;

    bool operator==(const AdRevenue&) const = default;
};

/// Lives in the application scope, so it outlasts every scene.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    /// Holds the settings until the SDK is started.
    virtual void Configure(const AttributionSettings& settings) = 0;
    virtual void Start() = 0;

    /// Each is called from any thread.
    virtual void LogEvent(AnalyticsParameters parameters, const std::string& name) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Corvantis::Common
