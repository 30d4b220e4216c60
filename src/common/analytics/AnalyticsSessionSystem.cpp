/*
 * Opens a session at start-up and closes it on disposal. The live data is updated first, because
 * the session events read their number and time since install from it, and a save is requested
 * after the events at either end.
 */
#include "common/analytics/AnalyticsSessionSystem.h"

#include "common/analytics/SessionEvents.h"

#include <limits>

namespace Corvantis::Common {

using namespace Engine;

Task<> AnalyticsSessionSystem::InitializeAsync() {
    // Read once, before the value is overwritten below, so that isFirstOpen still holds when the
    // events are logged.
    const auto installed = _analyticsData.InstallTimestamp.load();
    const bool isFirstOpen = installed == Base::MinDateTime;
    // A save written while the clock was ahead would otherwise date every event before the install.
    if (isFirstOpen || installed > _clock.UtcNow()) _analyticsData.InstallTimestamp = _clock.UtcNow();
    _analyticsData.SessionStartTimestamp = _clock.UtcNow();
    // Stops at 2,147,483,647, since signed overflow is undefined. A first run goes from 0 to 1.
    if (_analyticsData.SessionCount < std::numeric_limits<std::int32_t>::max()) ++_analyticsData.SessionCount;

    _analyticsService.LogEvent(Events::Session::AppOpen());
    if (isFirstOpen) _analyticsService.LogEvent(Events::Session::FirstTimeAppOpen());
    _analyticsService.LogEvent(Events::Session::SessionStart(_analyticsData));
    _saveService.Save();
    SetStatus(InitializationStatus::Success);
    co_return;
}

void AnalyticsSessionSystem::OnDispose() {
    // No end is logged for a session whose start-up did not finish.
    if (Status() != InitializationStatus::Success || _analyticsData.SessionStartTimestamp == Base::MinDateTime) return;
    _analyticsService.LogEvent(Events::Session::SessionEnd(_analyticsData));
    _saveService.Save();
}

} // namespace Corvantis::Common
