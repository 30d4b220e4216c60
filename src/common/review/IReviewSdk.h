/*
 * Describes the store prompt as two steps: RequestReviewFlow gives a ReviewRequest, and its Info
 * goes into LaunchReviewFlow. Both report their outcome as a ReviewErrorCode.
 */
#pragma once

#include "engine/async/Task.h"

#include <array>
#include <string>
#include <utility>

namespace Corvantis::Common {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

// The pairs are written by hand, so a new code needs one here too.
constexpr auto EnumNames(ReviewErrorCode) {
    using enum ReviewErrorCode;
    return std::array{std::pair{NoError, "NoError"}, std::pair{ErrorRequestingFlow, "ErrorRequestingFlow"},
                      std::pair{ErrorLaunchingFlow, "ErrorLaunchingFlow"}, std::pair{StoreNotFound, "StoreNotFound"}};
}

/// What the store hands out for one launch of its prompt.
struct ReviewInfo {
    std::string Ticket;
};

struct ReviewRequest {
    ReviewInfo Info;
    // Starts as NoError, the enumerator with value zero.
    ReviewErrorCode Error{};
};

/// The store's in-app review.
class IReviewSdk {
public:
    virtual ~IReviewSdk() = default;

    virtual Engine::Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

} // namespace Corvantis::Common
