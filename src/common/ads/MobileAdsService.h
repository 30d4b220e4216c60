/*
 * Holds the state behind the ad requests: the chosen settings, the full-screen sets with their
 * loading loops, and a map of banners. The constructor only picks the settings and stores
 * references. The sets come into being in InitializeAsync, so full-screen ads can be requested
 * only after it. The bus, SDK and frame loop are not owned and must outlive the service.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/ads/FullScreenSlots.h"
#include "common/ads/IAdsService.h"
#include "common/ads/RevenueReporter.h"
#include "common/plugins/PluginSystems.h"

#include <map>
#include <optional>

namespace Corvantis::Common {

/// Shows the advertising network's ads, and publishes each attempt, outcome and payment.
class MobileAdsService final : public IAdsService, public GameInitializable, public DisposeBase {
public:
    /// It takes the SDK's start-up step only so as to run after it.
    MobileAdsService(const AdsSdkInitializationSystem&, const AdsConfig& config, const EnvironmentConfig& environment,
                     Engine::MessageBus& bus, IAdsSdk& sdk, const Engine::IDevice& device,
                     const Engine::FrameLoop& loop);

    Engine::Task<> InitializeAsync() override;

    void UpdateBannerPosition(const AdId& id, int x, int y) override;
    std::pair<int, int> BannerSize(const AdId& id) const override;
    void ShowBanner(const AdId& id, int x, int y, int width, int height) override;
    void HideBanner(const AdId& id) override;
    Engine::Task<AdResult> ShowRewardedAsync(AdId id) override;
    Engine::Task<AdResult> ShowInterstitialAsync(AdId id) override;

private:
    // Banner is null until the first ShowBanner for the slot.
    struct BannerSlot {
        std::string AdUnitId;
        std::shared_ptr<IBannerAd> Banner;
    };

    IBannerAd* BannerIn(const AdId& id) const;
    // Callers check IsReady first. The slot pointer has to stay valid until the task ends.
    Engine::Task<AdResult> Present(FullScreenSlots::Slot* slot, AdType type);

    // A copy, so the configuration need not outlive the constructor call.
    AdsConfig::PlatformAdsEntry _adsEntry;
    Engine::MessageBus& _bus;
    IAdsSdk& _sdk;
    const Engine::FrameLoop& _loop;
    RevenueReporter _revenue;
    // Optional because a set starts loading when it is constructed, which has to wait until the
    // slot lists have been checked.
    std::optional<FullScreenSlots> _interstitialAds;
    std::optional<FullScreenSlots> _rewardedAds;
    std::map<std::string, BannerSlot> _bannerAds;
};

} // namespace Corvantis::Common
