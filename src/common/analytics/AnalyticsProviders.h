#pragma once

#include "common/analytics/IAnalyticsProvider.h"
#include "common/plugins/PluginSystems.h"

namespace Corvantis::Common {

/// Its SDK takes texts and numbers only; other parameters are dropped.
class AppAnalyticsProvider final : public IAnalyticsProvider {
public:
    using IndirectDependsOn = AppServicesInitializationSystem;

    explicit AppAnalyticsProvider(IAppServicesSdk& sdk) : _sdk(sdk) {}

    void LogEvent(const AnalyticsEvent& analyticsEvent) override;

private:
    IAppServicesSdk& _sdk;
};

class SocialAnalyticsProvider final : public IAnalyticsProvider {
public:
    using IndirectDependsOn = SocialSdkInitializationSystem;

    explicit SocialAnalyticsProvider(ISocialSdk& sdk) : _sdk(sdk) {}

    void LogEvent(const AnalyticsEvent& analyticsEvent) override;

private:
    ISocialSdk& _sdk;
};

/// Sends ad revenue as a report of its own kind, and everything else as a custom event.
class AttributionAnalyticsProvider final : public IAnalyticsProvider {
public:
    using IndirectDependsOn = AttributionInitializationSystem;

    explicit AttributionAnalyticsProvider(IAttributionSdk& sdk) : _sdk(sdk) {}

    void LogEvent(const AnalyticsEvent& analyticsEvent) override;

private:
    IAttributionSdk& _sdk;
};

} // namespace Corvantis::Common
