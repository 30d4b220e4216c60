/*
 * Hands out ads that show nothing and plays their life back as callbacks. A load posts its result
 * to the worker thread, and a shown ad posts its paid event, its reward and its closing there in
 * turn, so handlers run outside the call that caused them. Initialize is the exception and answers
 * before it returns. Interstitial and rewarded ads are the same class, and differ only in whether
 * Show is given a reward. All kinds of ad take their placement ids from one counter.
 */
#include "platform/desktop/DesktopAdsSdk.h"

#include <atomic>

namespace Corvantis::Common {

using namespace Engine;

namespace {

constexpr const char* SourceName = "Desktop";

/// One handler that any thread may replace, the handler itself included.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    void Set(Handler handler) {
        const std::lock_guard lock(_mutex);
        // The old handler leaves in the parameter, which is destroyed after the lock is released.
        // Something it captured may then call Set from its destructor without a deadlock.
        _handler.swap(handler);
    }

    void Raise(const Args&... args) const {
        // Calls a copy outside the lock, so a handler can replace itself without a deadlock and is
        // not destroyed while it runs. One that another thread has just replaced may still be
        // called once.
        std::unique_lock lock(_mutex);
        const auto handler = _handler;
        lock.unlock();
        if (handler) handler(args...);
    }

private:
    mutable std::mutex _mutex;
    Handler _handler;
};

template <class Interface>
class DesktopAd : public Interface, public std::enable_shared_from_this<DesktopAd<Interface>> {
public:
    DesktopAd(std::string adUnitId, std::int64_t placementId, WorkerThread& thread)
        : _adUnitId(std::move(adUnitId)), _placementId(placementId), _thread(thread) {}

    std::string AdUnitId() const override { return _adUnitId; }
    std::int64_t PlacementId() const override { return _placementId; }
    AdResponseInfo ResponseInfo() const override { return {_adUnitId + " from " + SourceName, SourceName}; }
    void OnPaid(std::function<void(const AdValue&)> handler) override { _paid.Set(std::move(handler)); }

protected:
    /// The ad stays alive until the report has been made.
    void Report(std::function<void()> report) {
        // The reports capture a bare `this`, which `alive` keeps valid. The ad must already be
        // owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
        _thread.Post([alive = this->shared_from_this(), report = std::move(report)] { report(); });
    }

    void ReportImpression() {
        Report([this] { _paid.Raise({.Precision = 3, .Micros = 0, .CurrencyCode = "USD"}); });
    }

private:
    const std::string _adUnitId;
    const std::int64_t _placementId;
    WorkerThread& _thread;
    Event<AdValue> _paid;
};

class FullScreenAd final : public DesktopAd<IFullScreenAd> {
public:
    using DesktopAd::DesktopAd;

    bool CanShow() const override { return !_wasShown; }

    void Show(std::function<void()> onReward) override {
        // The exchange lets one caller through even when two threads show the ad at once. The
        // other gets the failure report, with no impression, reward or closing.
        if (_wasShown.exchange(true)) return Report([this] { _failedToShow.Raise("The ad has already been shown"); });
        ReportImpression();
        if (onReward) Report(std::move(onReward));
        Report([this] { _closed.Raise(); });
    }

    void OnClosed(std::function<void()> handler) override { _closed.Set(std::move(handler)); }
    void OnFailedToShow(std::function<void(const std::string&)> handler) override {
        _failedToShow.Set(std::move(handler));
    }

private:
    std::atomic<bool> _wasShown = false;
    Event<> _closed;
    Event<std::string> _failedToShow;
};

class BannerAd final : public DesktopAd<IBannerAd> {
public:
    BannerAd(std::string adUnitId, std::int64_t placementId, WorkerThread& thread, BannerLayout layout)
        : DesktopAd(std::move(adUnitId), placementId, thread), _layout(layout) {}

    // Each call reports another impression, as a banner has no flag like _wasShown.
    void Load() override { ReportImpression(); }
    void SetPosition(int, int) override {}
    void Hide() override {}
    // Clearing the handler also frees what it captured. A report that is posted but not yet raised
    // then finds nothing to call.
    void Destroy() override { OnPaid({}); }
    float WidthInPixels() const override { return static_cast<float>(_layout.Width); }
    float HeightInPixels() const override { return static_cast<float>(_layout.Height); }

private:
    const BannerLayout _layout;
};

} // namespace

void DesktopAdsSdk::Initialize(std::function<void(AdapterStates)> onEnded) {
    onEnded({{SourceName, AdapterState::Ready}});
}

void DesktopAdsSdk::LoadInterstitial(const std::string& adUnitId, LoadCallback onEnded) {
    Load(adUnitId, std::move(onEnded));
}

void DesktopAdsSdk::LoadRewarded(const std::string& adUnitId, LoadCallback onEnded) {
    Load(adUnitId, std::move(onEnded));
}

std::shared_ptr<IBannerAd> DesktopAdsSdk::CreateBanner(const std::string& adUnitId, BannerLayout layout) {
    return std::make_shared<BannerAd>(adUnitId, ++_lastPlacementId, _thread, layout);
}

void DesktopAdsSdk::Load(const std::string& adUnitId, LoadCallback onEnded) {
    AdLoadResult result;
    if (adUnitId.empty())
        result.Error = "The ad unit id is empty";
    else
        result.Ad = std::make_shared<FullScreenAd>(adUnitId, ++_lastPlacementId, _thread);
    // A refused id is answered through the thread just as an ad is, and uses up no placement id.
    _thread.Post([onEnded = std::move(onEnded), result] { onEnded(result); });
}

} // namespace Corvantis::Common
