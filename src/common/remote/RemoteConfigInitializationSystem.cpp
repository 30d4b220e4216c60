/*
 * Sets the defaults, fetches and then activates, in that order, and skips all three on the Local
 * branch. A fetch that throws or times out is logged, and activation still runs.
 */
#include "common/remote/RemoteConfigInitializationSystem.h"

#include "base/EnumText.h"
#include "base/Log.h"
#include "engine/async/Failure.h"
#include "engine/async/FrameLoop.h"
#include "engine/device/IClock.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> RemoteConfigInitializationSystem::InitializeAsync() {
    Base::Log::Info("Remote config is on <b>{}</b> branch", Base::EnumText(_config.Branch));
    if (_config.Branch != RemoteConfig::BranchType::Local) {
        co_await _sdk.SetDefaultsAsync(_config.Defaults());
        co_await Fetch();
        co_await Activate();
    }
    SetStatus(InitializationStatus::Success);
}

Task<> RemoteConfigInitializationSystem::Fetch() {
    try {
        // With a zero expiration no earlier fetch counts as young enough, so the server is asked
        // at every start.
        co_await _loop.Timeout(_sdk.FetchAsync(Base::TimeSpan::zero()), Seconds(_config.FetchingTimeout));
    } catch (const std::exception&) {
        LogCurrentFailure();
    }
}

Task<> RemoteConfigInitializationSystem::Activate() {
    // Having nothing to activate is logged but does not stop the start.
    if (!co_await _sdk.ActivateAsync())
        Base::Log::Error("Fetching was unsuccessful. Fetch Status: {}", Base::EnumText(_sdk.LastFetchFailureReason()));
    Base::Log::Info("Fetch is {} time old", Base::TimeSpanText(_clock.UtcNow() - _sdk.LastFetchTime()));
}

} // namespace Corvantis::Common
