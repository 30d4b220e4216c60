/*
 * Fans each event out to the registered providers in turn, on the caller's thread.
 */
#pragma once

#include "common/analytics/IAnalyticsProvider.h"
#include "common/analytics/IAnalyticsService.h"
#include "engine/async/Failure.h"
#include "engine/di/Scope.h"

namespace Corvantis::Common {

class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(Engine::All<IAnalyticsProvider> providers) : _providers(std::move(providers)) {}

    void LogEvent(const AnalyticsEvent& analyticsEvent) override {
        // Each provider gets its own guarded call, so one that throws does not keep the event from
        // those after it.
        for (auto* provider : _providers) Engine::RunLoggingFailure([&] { provider->LogEvent(analyticsEvent); });
    }

private:
    const Engine::All<IAnalyticsProvider> _providers;
};

} // namespace Corvantis::Common
