#pragma once

#include "engine/async/Task.h"

namespace Corvantis::Common {

class IReviewService {
public:
    virtual ~IReviewService() = default;

    /// Runs the store's review prompt. A refusal by the store is logged as a warning.
    virtual Engine::Task<> RequestReview() = 0;
};

} // namespace Corvantis::Common
