/*
 * Moves the session figures between the live AnalyticsData and the save record, and between the
 * record and JSON. Save copies live to record and Load copies record to live, while ToJson and
 * Populate deal with both sets at once. After Populate, a call to Load overwrites the live values
 * with the record's own.
 */
#include "common/analytics/AnalyticsSaveData.h"

#include "engine/json/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Corvantis::Common {

using namespace Engine;

namespace {

// The record holds its three values twice: its own, and the live ones in "_analytics_data".

Json SessionJson(const auto& session) {
    // Templated over the session type because the record and the live data share these member
    // names, so both are written with the same keys.
    return {{"install_timestamp", Base::Iso8601Text(session.InstallTimestamp)},
            {"session_start_timestamp", Base::Iso8601Text(session.SessionStartTimestamp)},
            {"session_count", session.SessionCount}};
}

void PopulateSession(const JsonReader& json, auto& session) {
    // A missing key leaves the install time as it was. The value is assigned rather than filled by
    // reference because the live install time is not a plain DateTime: AnalyticsSessionSystem
    // reads it with load().
    if (const auto installed = json.Find("install_timestamp"))
        session.InstallTimestamp = installed->As<Base::DateTime>();
    json.Populate("session_start_timestamp", session.SessionStartTimestamp);
    json.Populate("session_count", session.SessionCount);
}

} // namespace

// Touches the record only; the live data changes when Load runs.
void AnalyticsSaveData::Default() {
    InstallTimestamp = _clock.UtcNow();
    SessionStartTimestamp = _clock.UtcNow();
    SessionCount = 0;
}

void AnalyticsSaveData::Save() {
    InstallTimestamp = _analyticsData.InstallTimestamp;
    SessionStartTimestamp = _analyticsData.SessionStartTimestamp;
    SessionCount = _analyticsData.SessionCount;
}

void AnalyticsSaveData::Load() {
    _analyticsData.InstallTimestamp = InstallTimestamp;
    _analyticsData.SessionStartTimestamp = SessionStartTimestamp;
    _analyticsData.SessionCount = SessionCount;
}

SaveRecordType AnalyticsSaveData::Type() const {
    return {"Corvantis.Common.Features.Analytics.Data.AnalyticsSaveData", "Corvantis.Common"};
}

Json AnalyticsSaveData::ToJson() const {
    auto live = SessionJson(_analyticsData);
    // Derived from the install time and written to the live part only; PopulateSession never reads
    // it back.
    live["time_since_install"] = Base::TimeSpanText(_analyticsData.TimeSinceInstall());
    Json json{{"_analytics_data", std::move(live)}};
    // Adds the record's three keys beside "_analytics_data". They hold what the last Save, Default
    // or Populate left there.
    json.update(SessionJson(*this));
    return json;
}

void AnalyticsSaveData::Populate(const JsonReader& json) {
    if (const auto live = json.Find("_analytics_data"); live && !live->IsNull()) PopulateSession(*live, _analyticsData);
    PopulateSession(json, *this);
}

} // namespace Corvantis::Common
