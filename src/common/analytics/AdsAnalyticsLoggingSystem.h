/*
 * Links the message bus to the analytics service through handlers that keep no state of their own.
 * Payments arrive on a different thread from attempts and outcomes, so any state added for the
 * handlers to share would need guarding.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/analytics/AnalyticsData.h"
#include "common/analytics/IAnalyticsService.h"
#include "common/messages/AdsMessages.h"
#include "common/startup/IGameInitializable.h"

namespace Engine {
class MessageBus;
}

namespace Corvantis::Common {

/// Turns the advertising service's messages into analytics events.
class AdsAnalyticsLoggingSystem final : public GameInitializable, public DisposeBase {
public:
    // Only stores the references, and all three objects must outlive the system.
    AdsAnalyticsLoggingSystem(const AnalyticsData& analyticsData, IAnalyticsService& analyticsService,
                              Engine::MessageBus& bus)
        : _analyticsData(analyticsData), _analyticsService(analyticsService), _bus(bus) {}

    Engine::Task<> InitializeAsync() override;

private:
    /// Runs on the ads SDK's thread.
    void OnPaid(const Messages::Ads::Paid& paid) const;
    void OnAttempt(const Messages::Ads::Attempt& attempt) const;
    void OnShown(const Messages::Ads::Shown& shown) const;

    // Each event reads the install time from it and keeps a pointer to it.
    const AnalyticsData& _analyticsData;
    IAnalyticsService& _analyticsService;
    Engine::MessageBus& _bus;
};

} // namespace Corvantis::Common
