/*
 * Runs the start-up steps for the social, attribution, consent, ads and update SDKs, and the
 * review service, against one fake that implements all six interfaces. A test sets the fake's
 * fields to choose its answers, runs a step to its end through Outcome or Await, and compares the
 * status, the noted calls and the log. The steps are temporary objects, but the fake lives for the
 * whole test, so its calls add up until TakeCalls empties them.
 */
#include "common/plugins/PluginSystems.h"
#include "common/review/AndroidReviewService.h"
#include "common/update/AppUpdateSystem.h"
#include "support/ManualClock.h"
#include "support/TestDevice.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using enum InitializationStatus;

/// Every SDK that the start-up calls. It notes the calls, and answers as it is told to.
struct FakeSdks final : ISocialSdk, IAttributionSdk, IConsentSdk, IAdsSdk, IAppUpdateSdk, IReviewSdk {
    // The callback runs before this returns. Whether the SDK really came up is a separate answer,
    // given by IsInitialized.
    void Initialize(const SocialSdkOptions& options, std::function<void()> onEnded) override {
        Note(fmt::format("social {} {} {}", options.AppId, options.ClientToken, options.Locale));
        onEnded();
    }
    void ActivateApp() override { Note("activate"); }
    bool IsInitialized() const override { return IsSocialReady; }
    void LogAppEvent(const std::string&, std::optional<float>, AnalyticsParameters) override {}

    void Configure(const AttributionSettings& settings) override {
        Note(fmt::format("configure {} {} {}", settings.ApiKey, settings.ApiSecret, settings.StartsAutomatically));
    }
    void Start() override { Note("start"); }
    void LogEvent(AnalyticsParameters, const std::string&) override {}
    void ReportAdRevenue(const AdRevenue&) override {}

    void UpdateConsentInformation(Callback onEnded) override { AnswerConsent("consent", onEnded); }
    void LoadAndShowFormIfRequired(Callback onEnded) override { AnswerConsent("form", onEnded); }

    void Initialize(std::function<void(AdapterStates)> onEnded) override {
        Note("ads");
        // The third state has a value outside the two named here. Such an adapter must be logged
        // neither as initialized nor as not ready.
        onEnded({{"One", AdapterState::Ready}, {"Two", AdapterState::NotReady}, {"Odd", AdapterState{7}}});
    }
    void LoadInterstitial(const std::string&, LoadCallback) override {}
    void LoadRewarded(const std::string&, LoadCallback) override {}
    std::shared_ptr<IBannerAd> CreateBanner(const std::string&, BannerLayout) override { return nullptr; }

    Task<std::optional<AppUpdateInfo>> RequestUpdateInfo() override { co_return Update; }
    Task<> StartUpdate(AppUpdateInfo, AppUpdateOptions options) override {
        // Note throws inside the coroutine when the fake is broken, so the error reaches the
        // caller through the awaited task.
        co_return Note(fmt::format("update {} {}", options.IsImmediate, options.AllowsAssetPackDeletion));
    }

    // The ticket is handed out even along with an error, so the service has to look at the error
    // code before launching.
    Task<ReviewRequest> RequestReviewFlow() override { co_return {{"ticket"}, RequestError}; }
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override {
        Note("launch " + info.Ticket);
        co_return LaunchError;
    }

    // Throws before recording, so a broken call leaves no trace in Calls. Methods that do not go
    // through Note, such as RequestUpdateInfo, keep working.
    void Note(const std::string& call) {
        if (IsBroken) throw std::runtime_error("broken");
        Calls.push_back(call);
    }

    // Notes the call first, then answers at once: with an error if RefusedCall names this call,
    // and with an empty optional, meaning success, if it does not.
    void AnswerConsent(const std::string& call, const Callback& onEnded) {
        Note(call);
        onEnded(call == RefusedCall ? std::optional(ConsentError{3, "refused"}) : std::nullopt);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
    bool IsBroken = false;
    bool IsSocialReady = true;
    std::string RefusedCall;
    std::optional<AppUpdateInfo> Update;
    // Value-initialised codes let both the request and the launch succeed until a test sets
    // another.
    ReviewErrorCode RequestError{};
    ReviewErrorCode LaunchError{};
};

struct PlatformStartTest : Test, ManualLoop {
    // Reads the status only after the step has finished. The step may be a temporary, because it
    // lives until the call that receives it returns.
    InitializationStatus Outcome(IGameInitializable&& step) {
        Await(step.InitializeAsync());
        return step.Status();
    }

    InitializationStatus StartSocial() { return Outcome(SocialSdkInitializationSystem(Social, Sdks, Device, Loop)); }
    InitializationStatus StartAttribution() {
        return Outcome(AttributionInitializationSystem(Attribution, Sdks, Device));
    }

    FakeSdks Sdks;
    TestDevice Device;
    const SocialPluginConfig Social{.AppId = "id", .ClientToken = "token"};
    const AttributionPluginConfig Attribution{.Key = "key", .Secret = "secret"};
};

TEST_F(PlatformStartTest, StartsTheSocialAndAttributionSdksWithTheirSettingsExceptInAnEditor) {
    // The editor comes first on purpose: the check at the top of the second round proves that it
    // called no SDK, though both steps reported Success.
    for (const auto platform : {DevicePlatform::Editor, DevicePlatform::Android}) {
        EXPECT_THAT(Sdks.Calls, IsEmpty());
        Device.Kind = platform;
        EXPECT_EQ(StartSocial(), Success);
        EXPECT_EQ(StartAttribution(), Success);
    }
    EXPECT_THAT(Sdks.Calls, ElementsAre("social id token en_US", "activate", "configure key secret false", "start"));
}

TEST_F(PlatformStartTest, ASocialSdkThatDoesNotComeUpIsAFailureThatBlocksNothing) {
    Sdks.IsSocialReady = false;
    EXPECT_EQ(StartSocial(), Failure);
    // Now the SDK claims to be ready, but its Initialize throws. The exception is logged as an
    // error of its own, and the step still ends in Failure without letting it escape.
    Sdks.IsSocialReady = Sdks.IsBroken = true;
    EXPECT_EQ(StartSocial(), Failure);

    EXPECT_THAT(Sdks.Calls, Not(Contains("activate")));
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr("not activated"), "broken", HasSubstr("not activated")));
}

TEST_F(PlatformStartTest, StartsTheAdsSdkWhateverComesOfTheConsent) {
    // Refusing the first consent call skips the form, and refusing the form comes too late to skip
    // anything. The ads SDK starts in all three rows; only the status tells that consent failed.
    const std::tuple<const char*, InitializationStatus, std::vector<std::string>> cases[] = {
        {"", Success, {"consent", "form", "ads"}},
        {"consent", Failure, {"consent", "ads"}},
        {"form", Failure, {"consent", "form", "ads"}},
    };
    for (const auto& [refused, status, calls] : cases) {
        Sdks.RefusedCall = refused;
        // The one fake is passed as both the consent and the ads SDK, so a single list shows the
        // order between them.
        EXPECT_EQ(Outcome(AdsSdkInitializationSystem(Sdks, Sdks, Loop)), status);
        EXPECT_EQ(Sdks.TakeCalls(), calls);

        std::vector<std::string> infos{"Adapter initialized: <b>One</b>"};
        // A refusal is logged as information, with its code and message, before the adapters are
        // reported.
        if (status == Failure) infos.insert(infos.begin(), "3: refused");
        EXPECT_EQ(TestLog::TakeInfos(), infos);
        EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("Adapter not ready: <b>Two</b> "));
    }
}

TEST_F(PlatformStartTest, UpdatesOnlyWhenAnUpdateIsAvailableAndAlwaysSucceeds) {
    // The first run has no update information at all, the second an update already in progress.
    // Neither may start an update.
    EXPECT_EQ(Outcome(AppUpdateSystem(Sdks)), Success);
    Sdks.Update = {UpdateAvailability::DeveloperTriggeredUpdateInProgress};
    EXPECT_EQ(Outcome(AppUpdateSystem(Sdks)), Success);
    Sdks.Update = {UpdateAvailability::Available};
    EXPECT_EQ(Outcome(AppUpdateSystem(Sdks)), Success);
    // The update is still available, so StartUpdate is called and throws. The step turns that into
    // the one warning below and reports Success.
    Sdks.IsBroken = true;
    EXPECT_EQ(Outcome(AppUpdateSystem(Sdks)), Success);

    // Only the third run gets this far: an immediate update that does not allow asset packs to be
    // deleted.
    EXPECT_THAT(Sdks.Calls, ElementsAre("update true false"));
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("[Bootstrapper] Update check failed: broken"));
}

TEST_F(PlatformStartTest, LaunchesAReviewOnlyAfterAGrantedRequest) {
    AndroidReviewService review(Sdks);
    Await(review.RequestReview());
    // The request is still granted, so the flow is launched again and fails there. That explains
    // two launch calls but a single "flow launched" line.
    Sdks.LaunchError = ReviewErrorCode::ErrorLaunchingFlow;
    Await(review.RequestReview());
    // LaunchError is still set, but the refused request ends the attempt first, so the last
    // warning names the request and there is no third launch.
    Sdks.RequestError = ReviewErrorCode::StoreNotFound;
    Await(review.RequestReview());

    EXPECT_THAT(Sdks.Calls, ElementsAre("launch ticket", "launch ticket"));
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre("[Review] flow launched"));
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("[Review] LaunchReviewFlow failed: ErrorLaunchingFlow",
                                                     "[Review] RequestReviewFlow failed: StoreNotFound"));
}

} // namespace
} // namespace Corvantis::Common
