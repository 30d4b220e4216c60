#pragma once

#include "common/ads/AdsConfig.h"
#include "common/ads/IAdsSdk.h"
#include "engine/async/FrameLoop.h"

#include <memory>
#include <vector>

namespace Corvantis::Common {

/// The interstitial or the rewarded slots. For as long as it lives, it keeps an ad loaded in each of them.
class FullScreenSlots {
public:
    struct Slot {
        AdId Id;
        std::string AdUnitId;
        std::shared_ptr<IFullScreenAd> Ad;
        /// Clearing it has a fresh ad loaded within about a second.
        bool IsLoaded = false;

        bool IsReady() const { return Ad && Ad->CanShow(); }
    };

    FullScreenSlots(AdType type, const AdsConfig::PlatformAdsEntry::AdUnits& units, IAdsSdk& sdk,
                    const Engine::FrameLoop& loop);
    FullScreenSlots(const FullScreenSlots&) = delete;
    FullScreenSlots& operator=(const FullScreenSlots&) = delete;

    /// Null when there is no such slot.
    Slot* Find(const AdId& id);

private:
    Engine::Task<> KeepLoaded();
    Engine::Task<> Refill(Slot* slot);
    Engine::Task<std::shared_ptr<IFullScreenAd>> LoadAd(std::string adUnitId);

    AdType _type;
    IAdsSdk& _sdk;
    const Engine::FrameLoop& _loop;
    std::vector<Slot> _slots;
    Engine::Task<> _loading;
};

} // namespace Corvantis::Common
