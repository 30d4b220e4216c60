/*
 * Runs the store's prompt in two awaited steps, a request and a launch. An error code from either
 * one ends in a warning.
 */
#include "common/review/AndroidReviewService.h"

#include "base/EnumText.h"
#include "base/Log.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> AndroidReviewService::RequestReview() {
    const auto request = co_await _reviewManager.RequestReviewFlow();
    // Stops here so that LaunchReviewFlow only gets the Info of a request without an error.
    if (request.Error != ReviewErrorCode::NoError) {
        Base::Log::Warning("[Review] RequestReviewFlow failed: {}", Base::EnumText(request.Error));
        co_return;
    }

    const auto error = co_await _reviewManager.LaunchReviewFlow(request.Info);
    if (error != ReviewErrorCode::NoError)
        Base::Log::Warning("[Review] LaunchReviewFlow failed: {}", Base::EnumText(error));
    else
        Base::Log::Info("[Review] flow launched");
}

} // namespace Corvantis::Common
