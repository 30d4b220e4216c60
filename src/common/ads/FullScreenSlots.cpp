/*
 * Keeps one ad loaded per slot through an endless coroutine that the constructor starts. Each pass
 * loads the unloaded slots side by side, waits for all of them and then pauses for a second. A
 * failed load leaves its slot marked as unloaded, and that flag alone makes the next pass try
 * again.
 */
#include "common/ads/FullScreenSlots.h"

#include "base/EnumText.h"
#include "base/Log.h"
#include "common/plugins/SdkCallback.h"

#include <algorithm>

namespace Corvantis::Common {

using namespace Engine;

FullScreenSlots::FullScreenSlots(AdType type, const AdsConfig::PlatformAdsEntry::AdUnits& units, IAdsSdk& sdk,
                                 const FrameLoop& loop)
    : _type(type), _sdk(sdk), _loop(loop) {
    for (const auto& [id, adUnitId] : units) _slots.push_back({id, adUnitId});
    // Started last, because the loop hands out pointers into _slots and uses them after
    // suspending. The vector must not grow or shrink from here on.
    _loading = KeepLoaded();
}

FullScreenSlots::Slot* FullScreenSlots::Find(const AdId& id) {
    const auto slot = std::ranges::find(_slots, id, &Slot::Id);
    return slot == _slots.end() ? nullptr : &*slot;
}

Task<> FullScreenSlots::KeepLoaded() {
    for (;;) {
        std::vector<Task<>> loads;
        for (auto& slot : _slots)
            if (!slot.IsLoaded) loads.push_back(Refill(&slot));
        co_await WhenAll(std::move(loads));
        co_await _loop.Delay(1s);
    }
}

Task<> FullScreenSlots::Refill(Slot* slot) {
    try {
        slot->Ad = co_await LoadAd(slot->AdUnitId);
        slot->IsLoaded = slot->Ad != nullptr;
    } catch (const std::exception&) {
        // The slot stays as it is, and the next pass tries again.
    }
}

// The id is taken by value so that the coroutine owns it while it is suspended.
Task<std::shared_ptr<IFullScreenAd>> FullScreenSlots::LoadAd(std::string adUnitId) {
    const auto kind = Base::EnumText(_type);
    Base::Log::Info("Loading the {} ad.", Base::ToLower(kind));

    const SdkCallback<AdLoadResult> loaded(_loop);
    if (_type == AdType::Rewarded)
        _sdk.LoadRewarded(adUnitId, loaded);
    else
        _sdk.LoadInterstitial(adUnitId, loaded);

    const auto [ad, error] = co_await loaded.Wait();
    // An error counts as a failure even when an ad came with it.
    if (!ad || error) {
        Base::Log::Error("{} ad loading failed: {}", kind,
                         Base::Log::Outside(error.value_or(""), Base::Log::Outside::MessageCharacters));
        co_return nullptr;
    }
    Base::Log::Info("{} ad loaded: {}", kind,
                    Base::Log::Outside(ad->ResponseInfo().Text, Base::Log::Outside::MessageCharacters));
    co_return ad;
}

} // namespace Corvantis::Common
