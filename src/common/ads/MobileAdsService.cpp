/*
 * Serves banner, rewarded and interstitial requests from the ad units chosen for the platform.
 * InitializeAsync fills the banner map and creates the two full-screen sets, and it has to run
 * first, since a full-screen request on an empty set throws. A full-screen request finds its slot,
 * and Present turns the SDK's events into one awaited result. Present then marks the slot as
 * unloaded, which prompts FullScreenSlots to fetch the next ad.
 */
#include "common/ads/MobileAdsService.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "common/messages/AdsMessages.h"
#include "common/plugins/SdkCallback.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IDevice.h"

namespace Corvantis::Common {

using namespace Engine;

namespace {

constexpr BannerLayout StandardBanner{.Width = 320, .Height = 50, .Position = BannerPosition::Bottom};

// The development flag outranks the platform: an Android device in development gets Test, not
// Android.
AdsConfig::PlatformAdsEntry ChooseEntry(const AdsConfig& config, DevicePlatform platform, bool isDevelopment) {
    if (platform == DevicePlatform::Android && !isDevelopment) return config.Android;
    if (platform == DevicePlatform::IPhone && !isDevelopment) return config.Ios;
    return config.Test;
}

} // namespace

MobileAdsService::MobileAdsService(const AdsSdkInitializationSystem&, const AdsConfig& config,
                                   const EnvironmentConfig& environment, MessageBus& bus, IAdsSdk& sdk,
                                   const IDevice& device, const FrameLoop& loop)
    : _adsEntry(ChooseEntry(config, device.Platform(), environment.IsDevelopment)),
      _bus(bus),
      _sdk(sdk),
      _loop(loop),
      _revenue(bus) {}

Task<> MobileAdsService::InitializeAsync() {
    // Every list is read before the first load, since a fault in any of them fails the start-up.
    const auto interstitials = _adsEntry.Interstitials();
    const auto rewarded = _adsEntry.Rewarded();
    // Only the ad unit id is stored here. No banner is requested from the SDK until ShowBanner.
    for (const auto& [id, adUnitId] : _adsEntry.Banners()) _bannerAds[id.Value] = {adUnitId};

    // Creating a set starts its loading at once, so this must follow the reading of the lists.
    _rewardedAds.emplace(AdType::Rewarded, rewarded, _sdk, _loop);
    _interstitialAds.emplace(AdType::Interstitial, interstitials, _sdk, _loop);
    SetStatus(InitializationStatus::Success);
    co_return;
}

void MobileAdsService::UpdateBannerPosition(const AdId& id, int x, int y) {
    if (auto* banner = BannerIn(id)) banner->SetPosition(x, y);
}

std::pair<int, int> MobileAdsService::BannerSize(const AdId& id) const {
    const auto* banner = BannerIn(id);
    if (!banner) return {0, 0};
    // The casts drop the fraction, so a width of 320.7 becomes 320.
    return {static_cast<int>(banner->WidthInPixels()), static_cast<int>(banner->HeightInPixels())};
}

// The caller's position and size are not used: each new banner gets StandardBanner. Showing a slot
// again replaces its banner, and an unknown id does nothing.
void MobileAdsService::ShowBanner(const AdId& id, int, int, int, int) {
    const auto slot = _bannerAds.find(id.Value);
    if (slot == _bannerAds.end()) return;
    auto& [adUnitId, banner] = slot->second;
    if (banner) banner->Destroy();
    banner = _sdk.CreateBanner(adUnitId, StandardBanner);
    // Watched before loading, so that the handler is in place before the banner can earn.
    _revenue.Watch(banner, AdType::Banner);
    banner->Load();
}

// A hidden banner stays in its slot, so BannerSize still asks it for its size.
void MobileAdsService::HideBanner(const AdId& id) {
    if (auto* banner = BannerIn(id)) banner->Hide();
}

Task<AdResult> MobileAdsService::ShowRewardedAsync(AdId id) {
    _bus.Publish(Messages::Ads::Attempt{id, AdType::Rewarded});
    auto* slot = _rewardedAds.value().Find(id);
    if (!slot) {
        Base::Log::Error("Rewarded ad not found for id: {}", id.Value);
        co_return AdResult::Failed;
    }
    if (!slot->IsReady()) {
        Base::Log::Error("Rewarded ad is not ready to be shown for id: {}", id.Value);
        co_return AdResult::Failed;
    }
    const auto result = co_await Present(slot, AdType::Rewarded);
    _bus.Publish(Messages::Ads::Shown{id, AdType::Rewarded, result});
    co_return result;
}

Task<AdResult> MobileAdsService::ShowInterstitialAsync(AdId id) {
    _bus.Publish(Messages::Ads::Attempt{id, AdType::Interstitial});
    auto result = AdResult::Failed;
    // A missing or unready slot leaves the result at Failed, so Shown is published for it too.
    if (auto* slot = _interstitialAds.value().Find(id); slot && slot->IsReady())
        result = co_await Present(slot, AdType::Interstitial);
    _bus.Publish(Messages::Ads::Shown{id, AdType::Interstitial, result});
    co_return result;
}

// Null both for an unknown id and for a slot whose banner has not been created yet, so callers
// need just one check.
IBannerAd* MobileAdsService::BannerIn(const AdId& id) const {
    const auto slot = _bannerAds.find(id.Value);
    return slot == _bannerAds.end() ? nullptr : slot->second.Banner.get();
}

// The type decides which event means success. A rewarded ad succeeds through its reward callback
// and fails on closing, while an interstitial succeeds on closing. The slot must be ready, since
// its ad is used without a null check.
Task<AdResult> MobileAdsService::Present(FullScreenSlots::Slot* slot, AdType type) {
    const auto ad = slot->Ad;
    // The ad is spent even if the caller stops waiting for it.
    const Base::ScopeExit spent([&] {
        ad->OnFailedToShow({});
        ad->OnClosed({});
        // The flag stays true during the show, which keeps the loading loop from refilling the
        // slot until now.
        slot->IsLoaded = false;
    });

    const SdkCallback<AdResult> ended(_loop);
    // The handlers hold copies of the callback because the SDK may run them on its own thread,
    // after this coroutine's locals are gone.
    const std::function<void()> succeed = [ended] { ended(AdResult::Success); };
    const std::function<void()> fail = [ended] { ended(AdResult::Failed); };
    const bool needsReward = type == AdType::Rewarded;
    ad->OnFailedToShow([fail](const std::string&) { fail(); });
    ad->OnClosed(needsReward ? fail : succeed);
    // The guard above does not remove this handler, so a payment reported after the show has ended
    // is still published.
    _revenue.Watch(ad, type);
    ad->Show(needsReward ? succeed : nullptr);
    co_return co_await ended.Wait();
}

} // namespace Corvantis::Common
