/*
 * Forwards the SDK's payment reports to the bus from handlers that may outlive the reporter. The
 * handlers share an Outlet, which guards the bus pointer with a mutex. The destructor clears that
 * pointer, and later reports find it null and are dropped.
 */
#include "common/ads/RevenueReporter.h"

#include "common/messages/AdsMessages.h"
#include "engine/bus/MessageBus.h"

#include <mutex>

namespace Corvantis::Common {

using namespace Engine;

namespace {

// A code outside 1 to 3, such as 0 or 7, becomes Unknown.
AdRevenuePrecision PrecisionOf(const AdValue& value) {
    switch (value.Precision) {
    case 1: return AdRevenuePrecision::Estimated;
    case 2: return AdRevenuePrecision::PublisherProvided;
    case 3: return AdRevenuePrecision::Precise;
    default: return AdRevenuePrecision::Unknown;
    }
}

Messages::Ads::Paid PaidMessage(const IAd& ad, AdType type, const AdValue& value) {
    return {.AdPlatform = "MobileAds",
            .Id = {ad.AdUnitId()},
            .PlacementId = std::to_string(ad.PlacementId()),
            .Type = type,
            .AdPrecision = PrecisionOf(value),
            .Currency = value.CurrencyCode,
            .Value = value.Micros,
            .SourceName = ad.ResponseInfo().SourceName};
}

} // namespace

struct RevenueReporter::Outlet {
    std::mutex Mutex;
    MessageBus* Bus = nullptr;

    void Publish(const Messages::Ads::Paid& paid) {
        // The lock is held during the publishing, which is what makes the destructor wait. A
        // subscriber must therefore not destroy the reporter from inside its handler, as the mutex
        // is not recursive.
        const std::lock_guard lock(Mutex);
        if (Bus) RunLoggingFailure([&] { Bus->Publish(paid); });
    }
};

RevenueReporter::RevenueReporter(MessageBus& bus) : _outlet(std::make_shared<Outlet>()) {
    _outlet->Bus = &bus;
}

RevenueReporter::~RevenueReporter() {
    const std::lock_guard lock(_outlet->Mutex);
    _outlet->Bus = nullptr;
}

void RevenueReporter::Watch(const std::shared_ptr<IAd>& ad, AdType type) const {
    // The ad stores this handler, so a strong pointer here would form a cycle and keep the ad
    // alive.
    ad->OnPaid([outlet = _outlet, weakAd = std::weak_ptr(ad), type](const AdValue& value) {
        const auto earner = weakAd.lock();
        if (!earner) return;
        outlet->Publish(PaidMessage(*earner, type, value));
        // Comes last, since replacing the handler may destroy this closure and its captures.
        if (type != AdType::Banner) earner->OnPaid({});
    });
}

} // namespace Corvantis::Common
