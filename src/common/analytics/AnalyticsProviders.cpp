/*
 * Sends one analytics event to three SDKs, each in the shape its interface takes. The app-services
 * provider converts the parameters one by one, the social provider passes them on unchanged, and
 * the attribution provider first checks whether the event is a paid ad. None of them keeps state
 * between calls beyond the reference to its SDK.
 */
#include "common/analytics/AnalyticsProviders.h"

#include "base/EnumText.h"
#include "common/analytics/AdEvents.h"

namespace Corvantis::Common {

namespace {

// Visitor with one overload per parameter kind. An empty result tells LogEvent to leave that
// parameter out.
struct ToAppValue {
    using Result = std::optional<decltype(AppAnalyticsParameter::Value)>;

    Result operator()(const std::string& text) const { return text; }
    // The SDK's variant holds only text, 64-bit integers and doubles, so narrower numbers are
    // widened, which loses nothing.
    Result operator()(std::int32_t number) const { return std::int64_t{number}; }
    Result operator()(std::int64_t number) const { return number; }
    Result operator()(float number) const { return double{number}; }
    Result operator()(double number) const { return number; }
    Result operator()(bool) const { return std::nullopt; }
    Result operator()(std::monostate) const { return std::nullopt; }
};

AdRevenue RevenueOf(const Events::Ads::AdPaid& paid) {
    // The paid value comes in millionths of the currency unit: 2,500,000 becomes 2.5.
    constexpr float microsPerUnit = 1e6F;
    return {.AdPlatform = paid.AdPlatform,
            .Currency = paid.Currency,
            .Revenue = static_cast<float>(paid.Value) / microsPerUnit,
            .NetworkName = paid.AdSource,
            .Precision = Base::EnumText(paid.RevenuePrecision),
            .AdUnitId = paid.Id.Value,
            .AdType = Base::EnumText(paid.Type),
            .PlacementId = paid.PlacementId};
}

} // namespace

void AppAnalyticsProvider::LogEvent(const AnalyticsEvent& analyticsEvent) {
    std::vector<AppAnalyticsParameter> parameters;
    for (const auto& [key, value] : analyticsEvent.Parameters())
        if (auto converted = std::visit(ToAppValue{}, value)) parameters.push_back({key, *std::move(converted)});
    _sdk.LogEvent(analyticsEvent.Name(), parameters);
}

void SocialAnalyticsProvider::LogEvent(const AnalyticsEvent& analyticsEvent) {
    _sdk.LogAppEvent(analyticsEvent.Name(), std::nullopt, analyticsEvent.Parameters());
}

void AttributionAnalyticsProvider::LogEvent(const AnalyticsEvent& analyticsEvent) {
    // The pointer form of the cast gives null for other events instead of throwing, which selects
    // the custom-event branch.
    if (const auto* paid = dynamic_cast<const Events::Ads::AdPaid*>(&analyticsEvent))
        _sdk.ReportAdRevenue(RevenueOf(*paid));
    else
        _sdk.LogEvent(analyticsEvent.Parameters(), analyticsEvent.Name());
}

} // namespace Corvantis::Common
