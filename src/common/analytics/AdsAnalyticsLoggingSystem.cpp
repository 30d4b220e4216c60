/*
 * Subscribes to the three ad messages and logs an analytics event for each of them. A message is
 * turned into its event inside the bus callback, so the logging runs on the publisher's thread.
 * Nothing is logged until InitializeAsync has subscribed.
 */
#include "common/analytics/AdsAnalyticsLoggingSystem.h"

#include "common/analytics/AdEvents.h"
#include "engine/bus/MessageBus.h"

namespace Corvantis::Common {

using namespace Engine;
using namespace Events::Ads;
using namespace Messages::Ads;

Task<> AdsAnalyticsLoggingSystem::InitializeAsync() {
    // The callbacks capture this, so the subscriptions are kept in Disposables to be ended with
    // the system.
    Disposables.Add(_bus.Subscribe<Attempt>([this](const Attempt& attempt) { OnAttempt(attempt); }));
    Disposables.Add(_bus.Subscribe<Shown>([this](const Shown& shown) { OnShown(shown); }));
    Disposables.Add(_bus.Subscribe<Paid>([this](const Paid& paid) { OnPaid(paid); }));
    SetStatus(InitializationStatus::Success);
    co_return;
}

void AdsAnalyticsLoggingSystem::OnPaid(const Paid& paid) const {
    _analyticsService.LogEvent(AdPaid(paid.AdPlatform, paid.Id, paid.PlacementId, paid.SourceName, paid.Type,
                                      paid.AdPrecision, paid.Currency, paid.Value, _analyticsData));
}

void AdsAnalyticsLoggingSystem::OnAttempt(const Attempt& attempt) const {
    _analyticsService.LogEvent(AdAttempt(attempt.Id, attempt.Type, _analyticsData));
}

void AdsAnalyticsLoggingSystem::OnShown(const Shown& shown) const {
    _analyticsService.LogEvent(AdShown(shown.Id, shown.Result, shown.Type, _analyticsData));
    // A rewarded success gives two events, AdShown and then RewardedAdComplete. A failed rewarded
    // ad or any interstitial gives AdShown alone.
    if (shown.Type == AdType::Rewarded && shown.Result == AdResult::Success)
        _analyticsService.LogEvent(RewardedAdComplete(shown.Id, _analyticsData));
}

} // namespace Corvantis::Common
