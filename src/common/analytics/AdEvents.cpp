/*
 * Builds the analytics records for ad payments, attempts and outcomes. Each constructor fills two
 * views of the same data: the named parameters in the base class, and typed members that
 * PrintMembers adds to the text form. The base is built before the members, so the parameters copy
 * the strings first and the members then take them over by move. The time since install is worked
 * out once, at construction.
 */
#include "common/analytics/AdEvents.h"

#include "base/EnumText.h"

namespace Corvantis::Events::Ads {

using namespace Common;

// Lower-cases the enum's text, so that Rewarded is sent as rewarded.
std::string MapType(AdType type) {
    return Base::ToLower(Base::EnumText(type));
}

// The "placement" parameter carries id.Value, while placementId goes only to the member and the
// text form. A missing source becomes a missing value rather than an empty string. The precision
// keeps the case of the enum's text, unlike the type.
AdPaid::AdPaid(std::string adPlatform, AdId id, std::string placementId, std::optional<std::string> adSource,
               AdType type, AdRevenuePrecision revenuePrecision, std::string currency, std::int64_t value,
               const Common::AnalyticsData& analyticsData)
    : AnalyticsEvent("ad_paid", {{"platform", adPlatform},
                                 {"type", MapType(type)},
                                 {"placement", id.Value},
                                 {"source", adSource ? AnalyticsValue(*adSource) : AnalyticsValue()},
                                 {"ad_precision", Base::EnumText(revenuePrecision)},
                                 {"currency", currency},
                                 {"value", value},
                                 analyticsData.TimeSinceInstallParameter()}),
      AdPlatform(std::move(adPlatform)),
      Id(std::move(id)),
      PlacementId(std::move(placementId)),
      AdSource(std::move(adSource)),
      Type(type),
      RevenuePrecision(revenuePrecision),
      Currency(std::move(currency)),
      Value(value),
      AnalyticsData(&analyticsData) {}

// These follow Name and Parameters in the text form, in the order in which they are added here.
void AdPaid::PrintMembers(Base::RecordText& text) const {
    text.Add("AdPlatform", AdPlatform).Add("Id", Id).Add("PlacementId", PlacementId).Add("AdSource", AdSource);
    text.Add("Type", Base::EnumText(Type)).Add("RevenuePrecision", Base::EnumText(RevenuePrecision));
    text.Add("Currency", Currency).Add("Value", Value).Add("AnalyticsData", AnalyticsData);
}

// id.Value is copied into the parameters before id is moved into the member. The base class is
// initialized first whatever the order of the list, so this holds for the other events too.
AdAttempt::AdAttempt(AdId id, AdType type, const Common::AnalyticsData& analyticsData)
    : AnalyticsEvent("ad_attempt",
                     {{"type", MapType(type)}, {"placement", id.Value}, analyticsData.TimeSinceInstallParameter()}),
      Id(std::move(id)),
      Type(type),
      AnalyticsData(&analyticsData) {}

void AdAttempt::PrintMembers(Base::RecordText& text) const {
    text.Add("Id", Id).Add("Type", Base::EnumText(Type)).Add("AnalyticsData", AnalyticsData);
}

// Success is sent as "shown" and any other result as "failed". These words are separate from the
// enum's text, so renaming an enum value does not change what is sent.
AdShown::AdShown(AdId id, AdResult result, AdType type, const Common::AnalyticsData& analyticsData)
    : AnalyticsEvent("ad_shown", {{"type", MapType(type)},
                                  {"placement", id.Value},
                                  {"result", result == AdResult::Success ? "shown" : "failed"},
                                  analyticsData.TimeSinceInstallParameter()}),
      Id(std::move(id)),
      Result(result),
      Type(type),
      AnalyticsData(&analyticsData) {}

// Prints the enum's own text for the result, so it can differ from the "result" parameter.
void AdShown::PrintMembers(Base::RecordText& text) const {
    text.Add("Id", Id).Add("Result", Base::EnumText(Result)).Add("Type", Base::EnumText(Type));
    text.Add("AnalyticsData", AnalyticsData);
}

// Has no type or result parameter, because the event's name already implies both.
RewardedAdComplete::RewardedAdComplete(AdId id, const Common::AnalyticsData& analyticsData)
    : AnalyticsEvent("rewarded_ad_complete", {{"placement", id.Value}, analyticsData.TimeSinceInstallParameter()}),
      Id(std::move(id)),
      AnalyticsData(&analyticsData) {}

void RewardedAdComplete::PrintMembers(Base::RecordText& text) const {
    text.Add("Id", Id).Add("AnalyticsData", AnalyticsData);
}

} // namespace Corvantis::Events::Ads
