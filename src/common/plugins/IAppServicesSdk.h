/*
 * Describes the app-services SDK as the game uses it: a dependency check at start-up and event
 * logging with typed parameters.
 */
#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Corvantis::Common {

enum class DependencyStatus { Available, Unavailable };

struct AppAnalyticsParameter {
    std::string Key;
    // There is no alternative for booleans or missing values, so callers must leave those
    // parameters out, as AppAnalyticsProvider does.
    std::variant<std::string, std::int64_t, double> Value;

    bool operator==(const AppAnalyticsParameter&) const = default;
};

class IAppServicesSdk {
public:
    virtual ~IAppServicesSdk() = default;

    virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;

    /// Called from any thread.
    virtual void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) = 0;
};

} // namespace Corvantis::Common
