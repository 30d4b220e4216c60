/*
 * Turns each SDK call into an event name and a JSON object, and hands both to the journal under a
 * label for that SDK. Parameter lists go through ObjectOf, while ad revenue is written out field
 * by field.
 */
#include "platform/desktop/DesktopAnalyticsSdks.h"

#include <nlohmann/json.hpp>

namespace Corvantis::Common {

using namespace Engine;

namespace {

// A parameter without a value becomes a JSON null, so its key still appears in the line. For
// std::monostate the plain overload wins over the template.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

Json ObjectOf(const auto& parameters) {
    auto object = Json::object();
    // A key given twice keeps its last value.
    for (const auto& [key, value] : parameters) object[key] = std::visit(ToJson{}, value);
    return object;
}

} // namespace

Task<DependencyStatus> DesktopAppServicesSdk::CheckAndFixDependenciesAsync() {
    co_return DependencyStatus::Available;
}

void DesktopAppServicesSdk::LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) {
    _journal.Append("app_services", name, ObjectOf(parameters));
}

void DesktopSocialSdk::Initialize(const SocialSdkOptions&, std::function<void()> onEnded) {
    _isInitialized = true;
    onEnded();
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   AnalyticsParameters parameters) {
    // Added last, so it replaces a parameter that the caller passed under the same key. Without a
    // sum the key is left out.
    if (valueToSum) parameters.emplace_back("value_to_sum", *valueToSum);
    _journal.Append("social", name, ObjectOf(parameters));
}

void DesktopAttributionSdk::LogEvent(AnalyticsParameters parameters, const std::string& name) {
    _journal.Append("attribution", name, ObjectOf(parameters));
}

void DesktopAttributionSdk::ReportAdRevenue(const AdRevenue& revenue) {
    // A list made up of pairs that begin with a string becomes a JSON object. A missing network
    // name is written as null, so the set of keys stays the same.
    _journal.Append("attribution", "ad_revenue",
                    {{"ad_platform", revenue.AdPlatform},
                     {"currency", revenue.Currency},
                     {"revenue", revenue.Revenue},
                     {"network_name", revenue.NetworkName ? Json(*revenue.NetworkName) : Json()},
                     {"precision", revenue.Precision},
                     {"ad_unit_id", revenue.AdUnitId},
                     {"ad_type", revenue.AdType},
                     {"placement_id", revenue.PlacementId}});
}

} // namespace Corvantis::Common
