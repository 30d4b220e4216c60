#pragma once

#include "common/ads/AdId.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvantis::Messages::Ads {

struct Attempt {
    Common::AdId Id;
    Common::AdType Type{};

    bool operator==(const Attempt&) const = default;
    std::string ToString() const;
};

struct Shown {
    Common::AdId Id;
    Common::AdType Type{};
    Common::AdResult Result{};

    bool operator==(const Shown&) const = default;
    std::string ToString() const;
};

/// Published on the ads SDK's thread.
struct Paid {
    std::string AdPlatform;
    /// The ad unit that earned the revenue, not a slot.
    Common::AdId Id;
    std::string PlacementId;
    Common::AdType Type{};
    Common::AdRevenuePrecision AdPrecision{};
    std::string Currency;
    /// In millionths of the currency's unit.
    std::int64_t Value = 0;
    std::optional<std::string> SourceName;

    bool operator==(const Paid&) const = default;
    std::string ToString() const;
};

} // namespace Corvantis::Messages::Ads
