#pragma once

#include "common/analytics/AnalyticsEvent.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvantis::Common {

struct SocialSdkOptions {
    std::string AppId;
    std::string ClientToken;
    std::string Locale;
};

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// `onEnded` may come on any thread, whether or not the start-up worked.
    virtual void Initialize(const SocialSdkOptions& options, std::function<void()> onEnded) = 0;
    virtual void ActivateApp() = 0;

    /// Each is called from any thread.
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             AnalyticsParameters parameters) = 0;
};

} // namespace Corvantis::Common
