#pragma once

#include "common/ads/AdId.h"
#include "common/ads/IAdsSdk.h"

#include <memory>

namespace Engine {
class MessageBus;
}

namespace Corvantis::Common {

/// Publishes what ads earn, on the SDK's thread. An ad may outlive the reporter: its revenue then goes nowhere.
class RevenueReporter {
public:
    explicit RevenueReporter(Engine::MessageBus& bus);
    RevenueReporter(const RevenueReporter&) = delete;
    RevenueReporter& operator=(const RevenueReporter&) = delete;

    /// Waits for a report that is under way.
    ~RevenueReporter();

    /// A banner earns again and again; of any other ad only the first report counts.
    void Watch(const std::shared_ptr<IAd>& ad, AdType type) const;

private:
    struct Outlet;

    std::shared_ptr<Outlet> _outlet;
};

} // namespace Corvantis::Common
