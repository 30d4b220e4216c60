/*
 * Declares the review service over an IReviewSdk, which it borrows and which must outlive a
 * pending RequestReview.
 */
#pragma once

#include "common/review/IReviewSdk.h"
#include "common/review/IReviewService.h"

namespace Corvantis::Common {

class AndroidReviewService final : public IReviewService {
public:
    explicit AndroidReviewService(IReviewSdk& reviewManager) : _reviewManager(reviewManager) {}

    Engine::Task<> RequestReview() override;

private:
    IReviewSdk& _reviewManager;
};

} // namespace Corvantis::Common
