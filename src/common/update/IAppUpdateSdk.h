#pragma once

#include "engine/async/Task.h"

#include <optional>

namespace Corvantis::Common {

enum class UpdateAvailability { Unknown, NotAvailable, Available, DeveloperTriggeredUpdateInProgress };

struct AppUpdateInfo {
    UpdateAvailability Availability{};
};

struct AppUpdateOptions {
    /// An immediate update blocks the game until it is installed.
    bool IsImmediate = false;
    bool AllowsAssetPackDeletion = false;

    bool operator==(const AppUpdateOptions&) const = default;
};

/// The store's in-app update.
class IAppUpdateSdk {
public:
    virtual ~IAppUpdateSdk() = default;

    /// None when the request reports no success.
    virtual Engine::Task<std::optional<AppUpdateInfo>> RequestUpdateInfo() = 0;
    virtual Engine::Task<> StartUpdate(AppUpdateInfo info, AppUpdateOptions options) = 0;
};

} // namespace Corvantis::Common
