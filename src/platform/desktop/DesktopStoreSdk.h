#pragma once

#include "common/review/IReviewSdk.h"
#include "common/update/IAppUpdateSdk.h"

namespace Corvantis::Common {

/// A desktop build comes from no store: there is never an update, and a review ends at once.
class DesktopStoreSdk final : public IAppUpdateSdk, public IReviewSdk {
public:
    Engine::Task<std::optional<AppUpdateInfo>> RequestUpdateInfo() override {
        co_return AppUpdateInfo{UpdateAvailability::NotAvailable};
    }

    Engine::Task<> StartUpdate(AppUpdateInfo, AppUpdateOptions) override { co_return; }

    Engine::Task<ReviewRequest> RequestReviewFlow() override { co_return {}; }

    Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo) override { co_return ReviewErrorCode::NoError; }
};

} // namespace Corvantis::Common
