#pragma once

#include "common/ads/IAdsService.h"

namespace Corvantis::Common {

/// For a build without ads: nothing is shown, and every reward is granted.
class DummyAdsService final : public IAdsService {
public:
    void UpdateBannerPosition(const AdId&, int, int) override {}
    std::pair<int, int> BannerSize(const AdId&) const override { return {0, 0}; }
    void ShowBanner(const AdId&, int, int, int, int) override {}
    void HideBanner(const AdId&) override {}
    Engine::Task<AdResult> ShowRewardedAsync(AdId) override { co_return AdResult::Success; }
    Engine::Task<AdResult> ShowInterstitialAsync(AdId) override { co_return AdResult::Success; }
};

} // namespace Corvantis::Common
