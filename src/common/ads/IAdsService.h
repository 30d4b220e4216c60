#pragma once

#include "common/ads/AdId.h"
#include "engine/async/Task.h"

#include <utility>

namespace Corvantis::Common {

/// Called on the main thread, once start-up has run.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void UpdateBannerPosition(const AdId& id, int x, int y) = 0;
    /// Width and height in pixels; both 0 while the slot has no banner.
    virtual std::pair<int, int> BannerSize(const AdId& id) const = 0;
    virtual void ShowBanner(const AdId& id, int x, int y, int width, int height) = 0;
    virtual void HideBanner(const AdId& id) = 0;

    /// Succeeds as soon as the reward is earned, and fails when the ad is closed before that.
    virtual Engine::Task<AdResult> ShowRewardedAsync(AdId id) = 0;
    virtual Engine::Task<AdResult> ShowInterstitialAsync(AdId id) = 0;
};

} // namespace Corvantis::Common
