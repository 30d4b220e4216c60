/*
 * Asks the store for a newer version and starts an immediate update when one is available.
 */
#include "common/update/AppUpdateSystem.h"

#include "base/Log.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> AppUpdateSystem::InitializeAsync() {
    // Set before the first wait, so the step counts as passed even when the check throws or finds
    // nothing.
    SetStatus(InitializationStatus::Success);
    try {
        const auto info = co_await _updateManager.RequestUpdateInfo();
        if (info && info->Availability == UpdateAvailability::Available)
            co_await _updateManager.StartUpdate(*info, {.IsImmediate = true, .AllowsAssetPackDeletion = false});
    } catch (const std::exception& error) {
        Base::Log::Warning("[Bootstrapper] Update check failed: {}", error.what());
    }
}

} // namespace Corvantis::Common
