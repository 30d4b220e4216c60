#pragma once

#include "common/ads/IAdsSdk.h"
#include "common/plugins/IConsentSdk.h"
#include "platform/desktop/WorkerThread.h"

namespace Corvantis::Common {

/// An advertising network with nothing to put on screen. Its ads load, grant their reward, earn nothing and close,
/// all reported from its own thread as on a phone. It collects no data, so it never needs the consent form.
/// Its ads must not be used once it has ended.
class DesktopAdsSdk final : public IAdsSdk, public IConsentSdk {
public:
    void UpdateConsentInformation(Callback onEnded) override { onEnded(std::nullopt); }
    void LoadAndShowFormIfRequired(Callback onEnded) override { onEnded(std::nullopt); }

    void Initialize(std::function<void(AdapterStates)> onEnded) override;
    void LoadInterstitial(const std::string& adUnitId, LoadCallback onEnded) override;
    void LoadRewarded(const std::string& adUnitId, LoadCallback onEnded) override;
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& adUnitId, BannerLayout layout) override;

private:
    void Load(const std::string& adUnitId, LoadCallback onEnded);

    std::int64_t _lastPlacementId = 0;
    Engine::WorkerThread _thread;
};

} // namespace Corvantis::Common
