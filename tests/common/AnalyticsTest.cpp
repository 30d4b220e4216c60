/*
 * Checks which events each SDK is handed, and in what form, by reading them back from the desktop
 * journal, analytics.jsonl. Events arrive there from direct LogEvent calls, from the start and end
 * of a session, and from ad messages on the bus. Build is enough for direct calls, while the
 * session and ad tests do a full Launch. Some tests replace save.json or remove the journal
 * between runs, so their order of quitting, writing and launching matters.
 */
#include "common/CommonTest.h"
#include "common/analytics/AnalyticsData.h"
#include "common/analytics/IAnalyticsService.h"
#include "common/messages/AdsMessages.h"
#include "common/plugins/IAppServicesSdk.h"

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

struct Probe final : AnalyticsEvent {
    explicit Probe(AnalyticsParameters parameters = {}) : AnalyticsEvent("probe", std::move(parameters)) {}
};

using AnalyticsTest = CommonTest;

TEST_F(AnalyticsTest, OnlyTheAppServicesSdkLosesFlagsAndMissingValues) {
    Build();
    Get<IAnalyticsService>().LogEvent(
        Probe({{"text", "a"}, {"flag", true}, {"int", -2}, {"float", 0.5F}, {"none", {}}}));

    // The other two receive the flag as it is and the missing value as null; numbers and text
    // reach all three.
    const auto whole = ElementsAre(R"(probe {"text":"a","flag":true,"int":-2,"float":0.5,"none":null})");
    EXPECT_THAT(Journal("app_services"), ElementsAre(R"(probe {"text":"a","int":-2,"float":0.5})"));
    EXPECT_THAT(Journal("social"), whole);
    EXPECT_THAT(Journal("attribution"), whole);
}

TEST_F(AnalyticsTest, OneProvidersFailureReachesNeitherTheOthersNorTheCaller) {
    struct BrokenSdk final : IAppServicesSdk {
        Task<DependencyStatus> CheckAndFixDependenciesAsync() override { co_return DependencyStatus::Unavailable; }
        void LogEvent(const std::string&, const std::vector<AppAnalyticsParameter>&) override {
            throw std::runtime_error("Not started");
        }
    };
    // Takes the place of the desktop's SDK, so each event sent to app services throws. The
    // exception must end up in the log, and the attribution SDK must still get its event.
    Build([](ContainerBuilder& builder) { builder.Register<BrokenSdk>().As<IAppServicesSdk>(); });
    Get<IAnalyticsService>().LogEvent(Probe());

    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Not started"));
    EXPECT_THAT(Journal("attribution"), ElementsAre("probe {}"));
}

TEST_F(AnalyticsTest, CountsSessionsAndLogsBothEndsOfEachUnderOneName) {
    Launch();
    Clock.Advance(60s);
    // Building again first ends the running scope, which logs the end of session 1 at 60 seconds.
    // That is why session_start appears twice with number 1, before the second app_open.
    Launch();

    EXPECT_THAT(Journal("social"),
                ElementsAre("app_open {}", R"(session_start {"session_number":1,"time_since_install_sec":0.0})",
                            R"(session_start {"session_number":1,"time_since_install_sec":60.0})", "app_open {}",
                            StartsWith(R"(session_start {"session_number":2,"time_since_install_sec":60.0)")));
}

TEST_F(AnalyticsTest, AnInstallTimeThatIsStillUnsetMakesAFirstOpen) {
    // An entry without fields leaves the install time unset. This differs from having no save at
    // all: the session test above writes none and sees no first_time_app_open.
    Folder.Write("save.json", R"({"Corvantis.Common.Features.Analytics.Data.AnalyticsSaveData": "{}"})");
    Launch();
    EXPECT_THAT(Journal("social"), ElementsAre("app_open {}", "first_time_app_open {}", StartsWith("session_start")));
    EXPECT_EQ(Get<AnalyticsData>().InstallTimestamp.load(), Clock.UtcNow());
}

TEST_F(AnalyticsTest, AnInstallTimeAfterNowCountsAsNow) {
    for (const auto* installed : {"2040-01-01T00:00:00Z", "9999-12-31T23:59:59Z"}) {
        SCOPED_TRACE(installed);
        // The old scope has to end before the files change. Ending it logs a session event, which
        // would otherwise land in the journal after the removal below.
        Quit();
        Folder.Write("save.json", fmt::format(R"({{"Corvantis.Common.Features.Analytics.Data.AnalyticsSaveData": )"
                                              R"("{{\"install_timestamp\":\"{}\",\"session_count\":3}}"}})",
                                              installed));
        Files.Remove(Folder.Path() / "analytics.jsonl");
        Launch();
        // The saved count of 3 becomes session 4, and a future install time gives zero, not a
        // negative span.
        EXPECT_THAT(Journal("social"), ElementsAre("app_open {}", R"(session_start {"session_number":4,)"
                                                                  R"("time_since_install_sec":0.0})"));
        // The stored time itself is moved back to now, so time counts up from here, as the 60
        // seconds below show.
        EXPECT_EQ(Get<AnalyticsData>().InstallTimestamp.load(), Clock.UtcNow());
        Clock.Advance(60s);
        EXPECT_EQ(Get<AnalyticsData>().TimeSinceInstall(), 60s);

        // Here the future time is set after start-up has done its correction, so TimeSinceInstall
        // must itself stop at zero.
        Get<AnalyticsData>().InstallTimestamp = Clock.UtcNow() + std::chrono::hours(1);
        EXPECT_EQ(Get<AnalyticsData>().TimeSinceInstall(), Base::TimeSpan::zero());
    }
}

TEST_F(AnalyticsTest, TurnsAdMessagesIntoEvents) {
    Launch();
    // With this value events report 0.0 and not the huge span since that date, so they can all
    // share one ending below.
    Get<AnalyticsData>().InstallTimestamp = Base::MinDateTime;
    // Drops what the launch itself logged, leaving only the events made from the messages below.
    Files.Remove(Folder.Path() / "analytics.jsonl");
    Bus.Publish(Messages::Ads::Attempt{{"top"}, AdType::Banner});
    Bus.Publish(Messages::Ads::Shown{{"gift"}, AdType::Rewarded, AdResult::Failed});
    Bus.Publish(Messages::Ads::Shown{{"break"}, AdType::Interstitial, AdResult::Success});
    Bus.Publish(Messages::Ads::Shown{{"gift"}, AdType::Rewarded, AdResult::Success});
    Bus.Publish(
        Messages::Ads::Paid{"Net", {"unit"}, "12", AdType::Rewarded, AdRevenuePrecision::Precise, "EUR", 2500, "Src"});

    const std::string end = R"(,"time_since_install_sec":0.0})";
    // Five messages give six events, because a successful rewarded show adds rewarded_ad_complete.
    // The failed one and the interstitial do not.
    EXPECT_THAT(Journal("social"),
                ElementsAre(R"(ad_attempt {"type":"banner","placement":"top")" + end,
                            R"(ad_shown {"type":"rewarded","placement":"gift","result":"failed")" + end,
                            R"(ad_shown {"type":"interstitial","placement":"break","result":"shown")" + end,
                            R"(ad_shown {"type":"rewarded","placement":"gift","result":"shown")" + end,
                            R"(rewarded_ad_complete {"placement":"gift")" + end,
                            R"(ad_paid {"platform":"Net","type":"rewarded","placement":"unit","source":"Src",)"
                            R"("ad_precision":"Precise","currency":"EUR","value":2500)" +
                                end));
    // Also six, but here the payment arrives as ad_revenue, not as ad_paid.
    EXPECT_THAT(Journal("attribution"), SizeIs(6));
    // The value is in millionths, so 2500 becomes 0.0025. The long decimal is the nearest float to
    // that, printed with double precision.
    EXPECT_EQ(
        Journal("attribution").back(),
        R"(ad_revenue {"ad_platform":"Net","currency":"EUR","revenue":0.0024999999441206455,"network_name":"Src",)"
        R"("precision":"Precise","ad_unit_id":"unit","ad_type":"Rewarded","placement_id":"12"})");
}

TEST_F(AnalyticsTest, TheJournalStaysWithinItsSizeAndKeepsTheLatestEvents) {
    Desktop.AnalyticsFileBytes = 500;
    Build();
    for (int number = 1; number <= 50; ++number) {
        Get<IAnalyticsService>().LogEvent(Probe({{"n", number}}));
        // Checked after each event, since the limit must hold all the time and not just at the
        // end. Fifty probes do not fit in 500 bytes, so older lines have to go.
        ASSERT_LE(Folder.Read("analytics.jsonl").size(), 500);
    }
    EXPECT_EQ(Journal("attribution").back(), R"(probe {"n":50})");
}

TEST_F(AnalyticsTest, TheJournalAppendsNothingThroughALink) {
    const TempFolder elsewhere;
    // Following the link would add the event to a file outside the test's folder.
    create_symlink(elsewhere.Write("notes.txt", "mine"), Folder.Path() / "analytics.jsonl");
    Build();
    Get<IAnalyticsService>().LogEvent(Probe());
    EXPECT_EQ(elsewhere.Read("notes.txt"), "mine");
    EXPECT_THAT(TestLog::TakeErrors(), Each(HasSubstr("analytics.jsonl")));
}

TEST(AnalyticsEvent, EqualsOnlyItsCopiesAndPrintsItsParameters) {
    const Probe probe({{"flag", true}, {"n", 2}});
    EXPECT_EQ(Probe(probe), probe);
    // Equal name and parameters are not enough: an event built separately is a different event,
    // while a copy stays equal to its source.
    EXPECT_NE(Probe(probe.Parameters()), probe);
    EXPECT_EQ(probe.ToString(), "Probe { Name = probe, Parameters = { flag = True, n = 2 } }");
}

} // namespace
} // namespace Corvantis::Common
