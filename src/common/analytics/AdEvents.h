/*
 * Defines the ad events as immutable records: their members are const, so a record can be copied
 * but not assigned to. Each one passes its parameters to AnalyticsEvent and keeps the same facts
 * as typed members. The AnalyticsData pointers are not owned, so that object must outlive the
 * records.
 */
#pragma once

#include "common/ads/AdId.h"
#include "common/analytics/AnalyticsData.h"
#include "common/analytics/AnalyticsEvent.h"

#include <optional>

namespace Corvantis::Events::Ads {

/// An ad type as the "type" parameter writes it.
std::string MapType(Common::AdType type);

// Id holds the ad unit id here, as RevenueReporter fills it in, while the other ad events carry
// the slot's id.
struct AdPaid final : Common::AnalyticsEvent {
    AdPaid(std::string adPlatform, Common::AdId id, std::string placementId, std::optional<std::string> adSource,
           Common::AdType type, Common::AdRevenuePrecision revenuePrecision, std::string currency, std::int64_t value,
           const Common::AnalyticsData& analyticsData);

    const std::string AdPlatform;
    const Common::AdId Id;
    const std::string PlacementId;
    // Empty when the ad's response names no source.
    const std::optional<std::string> AdSource;
    const Common::AdType Type;
    const Common::AdRevenuePrecision RevenuePrecision;
    const std::string Currency;
    /// In millionths of the currency's unit.
    const std::int64_t Value;
    const Common::AnalyticsData* const AnalyticsData;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

// Logged for every full-screen request, even when the slot is unknown or has no ad ready.
struct AdAttempt final : Common::AnalyticsEvent {
    AdAttempt(Common::AdId id, Common::AdType type, const Common::AnalyticsData& analyticsData);

    const Common::AdId Id;
    const Common::AdType Type;
    const Common::AnalyticsData* const AnalyticsData;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

// For an interstitial, a failed result also covers a slot that is unknown or not ready, not just a
// show that went wrong.
struct AdShown final : Common::AnalyticsEvent {
    AdShown(Common::AdId id, Common::AdResult result, Common::AdType type, const Common::AnalyticsData& analyticsData);

    const Common::AdId Id;
    const Common::AdResult Result;
    const Common::AdType Type;
    const Common::AnalyticsData* const AnalyticsData;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

// Logged in addition to AdShown, and only for a rewarded ad that succeeded.
struct RewardedAdComplete final : Common::AnalyticsEvent {
    RewardedAdComplete(Common::AdId id, const Common::AnalyticsData& analyticsData);

    const Common::AdId Id;
    const Common::AnalyticsData* const AnalyticsData;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

} // namespace Corvantis::Events::Ads
