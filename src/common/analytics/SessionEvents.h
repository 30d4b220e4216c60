/*
 * Defines the events that mark the opening of the app and the two ends of a session. The session
 * events build their parameters from AnalyticsData in the constructor, so the data must be up to
 * date before one is created.
 */
#pragma once

#include "common/analytics/AnalyticsData.h"
#include "common/analytics/AnalyticsEvent.h"

namespace Corvantis::Events::Session {

struct AppOpen final : Common::AnalyticsEvent {
    AppOpen() : AnalyticsEvent("app_open", {}) {}
};

struct FirstTimeAppOpen final : Common::AnalyticsEvent {
    FirstTimeAppOpen() : AnalyticsEvent("first_time_app_open", {}) {}
};

/// Both ends of a session go by the name "session_start": the analytics back ends count on it.
struct SessionBoundary : Common::AnalyticsEvent {
    // Borrowed, so the data must outlive the event. It shows the data as it is when read, while
    // the parameters keep the values from construction.
    const Common::AnalyticsData* const AnalyticsData;

protected:
    explicit SessionBoundary(const Common::AnalyticsData& data)
        : AnalyticsEvent("session_start", {{"session_number", data.SessionCount}, data.TimeSinceInstallParameter()}),
          AnalyticsData(&data) {}

private:
    void PrintMembers(Base::RecordText& text) const override { text.Add("AnalyticsData", AnalyticsData); }
};

struct SessionStart final : SessionBoundary {
    explicit SessionStart(const Common::AnalyticsData& analyticsData) : SessionBoundary(analyticsData) {}
};

struct SessionEnd final : SessionBoundary {
    explicit SessionEnd(const Common::AnalyticsData& analyticsData) : SessionBoundary(analyticsData) {}
};

} // namespace Corvantis::Events::Session
