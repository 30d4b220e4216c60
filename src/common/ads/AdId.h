/*
 * Names an advertising slot by its text key and lists the types, results and revenue precisions of
 * ads, each with its names as text.
 */
#pragma once

#include "base/RecordText.h"

#include <array>
#include <string>
#include <utility>

namespace Corvantis::Common {

/// The key of an advertising slot.
struct AdId final {
    std::string Value;

    bool operator==(const AdId&) const = default;
    // A value of "menu" prints as "AdId { Value = menu }".
    std::string ToString() const { return Base::RecordText("AdId").Add("Value", Value).ToString(); }
};

enum class AdType { Rewarded, Interstitial, Banner };
enum class AdResult { Success, Failed };
enum class AdRevenuePrecision { Unknown, Estimated, PublisherProvided, Precise };

// The argument's value is unused; its type alone picks the overload. A new enumerator needs a pair
// here too: the array's size is deduced, so a list that lacks one still compiles.
constexpr auto EnumNames(AdType) {
    using enum AdType;
    return std::array{std::pair{Rewarded, "Rewarded"}, std::pair{Interstitial, "Interstitial"},
                      std::pair{Banner, "Banner"}};
}

constexpr auto EnumNames(AdResult) {
    using enum AdResult;
    return std::array{std::pair{Success, "Success"}, std::pair{Failed, "Failed"}};
}

constexpr auto EnumNames(AdRevenuePrecision) {
    using enum AdRevenuePrecision;
    return std::array{std::pair{Unknown, "Unknown"}, std::pair{Estimated, "Estimated"},
                      std::pair{PublisherProvided, "PublisherProvided"}, std::pair{Precise, "Precise"}};
}

} // namespace Corvantis::Common
