#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvantis::Common {

struct AdValue {
    /// Unknown 0, estimated 1, publisher provided 2, precise 3.
    int Precision = 0;
    std::int64_t Micros = 0;
    std::string CurrencyCode;
};

struct AdResponseInfo {
    std::string Text;
    std::optional<std::string> SourceName;
};

/// Events come on the SDK's thread. An event has one handler: setting an empty one unsubscribes, and that is allowed
/// from any thread and from inside the handler. The SDK keeps an ad alive while it has events to report.
class IAd {
public:
    virtual ~IAd() = default;

    virtual std::string AdUnitId() const = 0;
    virtual std::int64_t PlacementId() const = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;

    virtual void OnPaid(std::function<void(const AdValue&)> handler) = 0;
};

/// An interstitial or rewarded ad. A show ends with either the closed or the failed-to-show event.
class IFullScreenAd : public IAd {
public:
    /// False once it has been shown.
    virtual bool CanShow() const = 0;
    /// Only a rewarded ad takes a reward callback.
    virtual void Show(std::function<void()> onReward) = 0;

    virtual void OnClosed(std::function<void()> handler) = 0;
    virtual void OnFailedToShow(std::function<void(const std::string& error)> handler) = 0;
};

class IBannerAd : public IAd {
public:
    /// The banner shows itself once it is loaded.
    virtual void Load() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    virtual float WidthInPixels() const = 0;
    virtual float HeightInPixels() const = 0;
};

enum class BannerPosition { Top, Bottom };

/// In density-independent pixels, and centred from side to side.
struct BannerLayout {
    int Width = 0;
    int Height = 0;
    BannerPosition Position{};

    bool operator==(const BannerLayout&) const = default;
};

struct AdLoadResult {
    std::shared_ptr<IFullScreenAd> Ad;
    std::optional<std::string> Error;
};

enum class AdapterState { NotReady, Ready };
using AdapterStates = std::vector<std::pair<std::string, AdapterState>>;

/// The advertising network. Each callback comes once, on any thread.
class IAdsSdk {
public:
    using LoadCallback = std::function<void(AdLoadResult)>;

    virtual ~IAdsSdk() = default;

    virtual void Initialize(std::function<void(AdapterStates)> onEnded) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, LoadCallback onEnded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadCallback onEnded) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBanner(const std::string& adUnitId, BannerLayout layout) = 0;
};

} // namespace Corvantis::Common
