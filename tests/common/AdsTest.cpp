/*
 * Drives the ads service through fake SDK objects that record calls and keep the callbacks they
 * are given. A fake ad does nothing by itself: a test starts a show, calls Reward, Close, Fail or
 * Pay to play the network's part, then checks the result and the Attempt, Shown and Paid messages
 * on the bus. Reloads are timed, so a test lets just over a second pass before a used slot holds a
 * new ad. One test runs on the desktop's own ads SDK instead, to cover payments from another
 * thread.
 */
#include "common/CommonTest.h"
#include "common/ads/DummyAdsService.h"
#include "common/ads/IAdsSdk.h"
#include "common/analytics/IAnalyticsService.h"
#include "common/analytics/SessionEvents.h"
#include "common/messages/AdsMessages.h"
#include "engine/json/JsonReader.h"

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using namespace Messages::Ads;
using enum AdResult;

const AdId Slot{"default"};

// The half that full-screen ads and banners share. Unit is filled in by FakeNetwork after
// construction, and the service's payment handler waits in PaidHandler until a test calls Pay.
template <class Interface>
struct FakeAd : Interface {
    std::string AdUnitId() const override { return Unit; }
    std::int64_t PlacementId() const override { return 12; }
    AdResponseInfo ResponseInfo() const override { return {"info"}; }
    void OnPaid(std::function<void(const AdValue&)> handler) override { PaidHandler = std::move(handler); }

    void Pay(int precision) {
        // Calls a copy, so that a handler which replaces or clears PaidHandler while it runs does
        // not destroy itself.
        if (const auto handler = PaidHandler) handler({precision, 2500, "EUR"});
    }

    std::string Unit;
    std::function<void(const AdValue&)> PaidHandler;
};

struct FakeFullScreenAd final : FakeAd<IFullScreenAd> {
    // Nothing resets WasShown, so an ad can be shown once and its slot then needs a new ad.
    bool CanShow() const override { return !WasShown; }
    void OnClosed(std::function<void()> handler) override { Close = std::move(handler); }
    void OnFailedToShow(std::function<void(const std::string&)> handler) override { Fail = std::move(handler); }

    // Only stores the reward callback. The show stays open until the test invokes Reward, Close or
    // Fail, which lets it choose their order or leave one out.
    void Show(std::function<void()> onReward) override {
        WasShown = true;
        Reward = std::move(onReward);
    }

    bool WasShown = false;
    std::function<void()> Reward;
    std::function<void()> Close;
    std::function<void(const std::string&)> Fail;
};

struct FakeBanner final : FakeAd<IBannerAd> {
    void Load() override { Calls.emplace_back("load"); }
    void SetPosition(int x, int y) override { Calls.push_back(fmt::format("move {} {}", x, y)); }
    void Hide() override { Calls.emplace_back("hide"); }
    void Destroy() override { Calls.emplace_back("destroy"); }
    // The fractions are there to show how the service makes whole pixels: it cuts them off, so
    // 840.9 is reported as 840.
    float WidthInPixels() const override { return 840.9F; }
    float HeightInPixels() const override { return 131.2F; }

    std::vector<std::string> Calls;
};

struct FakeNetwork final : IAdsSdk {
    // Answers before returning and names no adapters, so start-up does not have to wait for the
    // network.
    void Initialize(std::function<void(AdapterStates)> onEnded) override { onEnded({}); }
    void LoadInterstitial(const std::string& unit, LoadCallback onEnded) override { Load(unit, Interstitial, onEnded); }
    void LoadRewarded(const std::string& unit, LoadCallback onEnded) override { Load(unit, Rewarded, onEnded); }

    std::shared_ptr<IBannerAd> CreateBanner(const std::string& unit, BannerLayout layout) override {
        EXPECT_EQ(layout, (BannerLayout{320, 50, BannerPosition::Bottom}));
        Banners.push_back(std::make_shared<FakeBanner>());
        Banners.back()->Unit = unit;
        return Banners.back();
    }

    // Notes the request even when offline, which lets tests count the retries. Online, the new ad
    // is stored and given its unit before the callback runs, and the callback runs before this
    // returns. Offline, the previous ad stays in place.
    void Load(const std::string& unit, std::shared_ptr<FakeFullScreenAd>& latest, const LoadCallback& onEnded) {
        Requests.push_back(unit);
        if (!IsOnline) return onEnded({.Error = "offline"});
        latest = std::make_shared<FakeFullScreenAd>();
        latest->Unit = unit;
        onEnded({latest});
    }

    bool IsOnline = true;
    std::vector<std::string> Requests;
    std::shared_ptr<FakeFullScreenAd> Interstitial;
    std::shared_ptr<FakeFullScreenAd> Rewarded;
    std::vector<std::shared_ptr<FakeBanner>> Banners;
};

// Makes a platform entry whose rewarded list holds the given slots, written as JSON objects with
// commas between them. The doubled braces are how fmt writes a literal brace.
AdsConfig::PlatformAdsEntry EntryWithRewarded(std::string_view slots) {
    const auto text = fmt::format(R"({{"app_id": "", "interstitals": [], "rewarded": [{}], "banners": []}})", slots);
    return JsonReader::Parse(text).As<AdsConfig::PlatformAdsEntry>();
}

struct AdsTest : CommonTest {
    IAdsService& Open() {
        // Replaces the desktop's ads SDK. The same Network serves each launch of a test, so its
        // Requests and Banners add up over them.
        Launch([this](ContainerBuilder& builder) { builder.RegisterInstance<IAdsSdk>(Network); });
        Step();
        return Get<IAdsService>();
    }

    FakeNetwork Network;
    // These subscribe while the fixture is being constructed, before a test can launch, so
    // messages sent during start-up are caught too. The vectors belong to the subscriptions, not
    // to the application scope, and can still be read after Quit.
    const std::vector<Attempt>& Attempts = Record<Attempt>();
    const std::vector<Shown>& Shows = Record<Shown>();
    const std::vector<Paid>& Payments = Record<Paid>();
};

TEST_F(AdsTest, OnlyAReleaseBuildOnAPhoneUsesTheLiveUnits) {
    Configs.AdsConfig.Android = EntryWithRewarded(R"({"key": "default", "value": "android"})");
    Configs.AdsConfig.Ios = EntryWithRewarded(R"({"key": "default", "value": "ios"})");
    const std::tuple<DevicePlatform, bool, const char*> cases[] = {{DevicePlatform::Android, false, "android"},
                                                                   {DevicePlatform::IPhone, false, "ios"},
                                                                   {DevicePlatform::Android, true, "test-rewarded"},
                                                                   {DevicePlatform::IPhone, true, "test-rewarded"},
                                                                   {DevicePlatform::Desktop, false, "test-rewarded"}};
    // Each case launches again on the same fixture. Loading at start-up replaces Network.Rewarded,
    // so the unit read below is that of the current case.
    for (const auto& [platform, isDevelopment, unit] : cases) {
        Device.Kind = platform;
        Configs.EnvironmentConfig.IsDevelopment = isDevelopment;
        Open();
        EXPECT_EQ(Network.Rewarded->Unit, unit);
    }
}

TEST_F(AdsTest, ASlotThatIsConfiguredTwiceFailsTheStartUp) {
    // Both entries use the key "a"; their different values do not make them different slots.
    Configs.AdsConfig.Test = EntryWithRewarded(R"({"key": "a", "value": "1"}, {"key": "a", "value": "2"})");
    Build();
    EXPECT_THROW(Await(StartUp()), std::invalid_argument);
}

TEST_F(AdsTest, RetriesAFailedLoadEverySecondUntilAnAdArrives) {
    Network.IsOnline = false;
    auto& ads = Open();
    // Both loads are requested once during start-up, the rewarded one first.
    EXPECT_THAT(Network.Requests, ElementsAre("test-rewarded", "test-interstitial"));
    EXPECT_THAT(TestLog::TakeErrors(),
                ElementsAre("Rewarded ad loading failed: offline", "Interstitial ad loading failed: offline"));

    EXPECT_EQ(Await(ads.ShowRewardedAsync(Slot)), Failed);
    EXPECT_EQ(Await(ads.ShowRewardedAsync({"other"})), Failed);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Rewarded ad is not ready to be shown for id: default",
                                                   "Rewarded ad not found for id: other"));
    // Both calls count as attempts, but neither got as far as a show, so no Shown message follows.
    EXPECT_THAT(Attempts, SizeIs(2));
    EXPECT_THAT(Shows, IsEmpty());

    Network.IsOnline = true;
    // Still short of the one-second retry, so the count stays at the two requests from start-up.
    Pass(0.9s);
    EXPECT_THAT(Network.Requests, SizeIs(2));
    // Each slot retries once and gets its ad, giving 2 + 2 = 4. Retrying on after a success would
    // push the count higher during these five seconds.
    Pass(5s);
    EXPECT_THAT(Network.Requests, SizeIs(4));
}

TEST_F(AdsTest, AnInterstitialIsShownOnceAndThenReplaced) {
    auto& ads = Open();
    // Keeps hold of the first ad, because the network's pointer moves on to the replacement.
    const auto ad = Network.Interstitial;
    auto show = ads.ShowInterstitialAsync(Slot);
    ad->Close();
    EXPECT_EQ(Await(std::move(show)), Success);
    // The used ad refuses a second show and no replacement has been loaded yet. Unlike a slot that
    // never had an ad, this failure is published as Shown.
    EXPECT_EQ(Await(ads.ShowInterstitialAsync(Slot)), Failed);
    EXPECT_THAT(Shows,
                ElementsAre(Shown{Slot, AdType::Interstitial, Success}, Shown{Slot, AdType::Interstitial, Failed}));
    // Both callbacks must be empty once the show has ended, so a late close or failure has nothing
    // left to call.
    EXPECT_FALSE(ad->Close || ad->Fail);

    // A precision of 7 maps to Unknown instead of being dropped. The second payment is ignored,
    // since a full-screen ad reports one payment at most.
    ad->Pay(7);
    ad->Pay(1);
    ASSERT_THAT(Payments, SizeIs(1));
    EXPECT_EQ(Payments[0].ToString(),
              "Paid { AdPlatform = MobileAds, Id = AdId { Value = test-interstitial }, PlacementId = 12, "
              "Type = Interstitial, AdPrecision = Unknown, Currency = EUR, Value = 2500, SourceName =  }");

    Pass(1.1s);
    EXPECT_NE(Network.Interstitial, ad);
}

TEST_F(AdsTest, ARewardedShowSucceedsOnlyWithItsReward) {
    // The reward decides the result. It counts when the ad closes after it and also when no close
    // ever comes, while a close or a failure without it is Failed.
    const std::pair<void (*)(FakeFullScreenAd&), AdResult> cases[] = {
        {[](FakeFullScreenAd& ad) { ad.Reward(), ad.Close(); }, Success},
        {[](FakeFullScreenAd& ad) { ad.Close(); }, Failed},
        {[](FakeFullScreenAd& ad) { ad.Fail("busy"); }, Failed},
        {[](FakeFullScreenAd& ad) { ad.Reward(); }, Success},
    };
    auto& ads = Open();
    for (const auto& [play, result] : cases) {
        auto show = ads.ShowRewardedAsync(Slot);
        play(*Network.Rewarded);
        EXPECT_EQ(Await(std::move(show)), result);
        EXPECT_EQ(Shows.back(), (Shown{Slot, AdType::Rewarded, result}));
        // Gives the slot time to load a fresh ad, without which the next case could not be shown.
        Pass(1.1s);
    }
}

TEST_F(AdsTest, AShowThatNobodyWaitsForStillFreesItsSlot) {
    // The task is dropped at the end of this statement, and neither Reward, Close nor Fail is ever
    // called. The shown ad keeps CanShow false, so the check below passes only if a new ad took
    // its place.
    EXPECT_FALSE(Open().ShowRewardedAsync(Slot).IsDone());
    Pass(1.1s);
    EXPECT_TRUE(Network.Rewarded->CanShow());
}

TEST_F(AdsTest, ANewBannerReplacesTheOldAndReportsEveryPaymentWhileTheGameRuns) {
    auto& ads = Open();
    // Hiding a banner that was never shown and showing an unknown slot must both do nothing; the
    // first banner is created further down.
    ads.HideBanner(Slot);
    ads.ShowBanner({"other"}, 0, 0, 0, 0);
    EXPECT_EQ(ads.BannerSize(Slot), std::pair(0, 0));

    ads.ShowBanner(Slot, 0, 0, 0, 0);
    // Showing the slot again destroys the old banner and creates another, so the move and the hide
    // below reach only the second.
    ads.ShowBanner(Slot, 0, 0, 0, 0);
    ads.UpdateBannerPosition(Slot, 3, 4);
    ads.HideBanner(Slot);
    ASSERT_THAT(Network.Banners, SizeIs(2));
    EXPECT_THAT(Network.Banners[0]->Calls, ElementsAre("load", "destroy"));
    EXPECT_THAT(Network.Banners[1]->Calls, ElementsAre("load", "move 3 4", "hide"));
    EXPECT_EQ(ads.BannerSize(Slot), std::pair(840, 131));

    Network.Banners[1]->Pay(1);
    Network.Banners[1]->Pay(2);
    // The fake banner outlives the application scope, so its handler can still be called. That
    // payment must not be published, which leaves the first two.
    Quit();
    Network.Banners[1]->Pay(3);
    EXPECT_THAT(Payments, ElementsAre(Field(&Paid::AdPrecision, AdRevenuePrecision::Estimated),
                                      Field(&Paid::AdPrecision, AdRevenuePrecision::PublisherProvided)));
}

TEST_F(AdsTest, TheDesktopNetworkReportsRevenueOnItsOwnThreadWhileTheGameLogsAndQuits) {
    std::thread::id payingThread;
    const auto watching = Bus.Subscribe<Paid>([&](const Paid&) { payingThread = std::this_thread::get_id(); });
    // No fake is registered here, so the desktop's ads SDK does the loading and the paying. Its
    // progress does not follow the test's clock alone, hence the loops that step until something
    // has happened.
    Launch();
    const auto isLoaded = [](const std::string& line) { return line.starts_with("Rewarded ad loaded"); };
    while (std::ranges::none_of(TestLog::TakeInfos(), isLoaded)) Step();

    auto& ads = Get<IAdsService>();
    auto show = ads.ShowRewardedAsync(Slot);
    Get<IAnalyticsService>().LogEvent(Events::Session::AppOpen());
    while (!show.IsDone()) Step();
    EXPECT_EQ(std::move(show).Result(), Success);
    for (int banner = 0; banner < 20; ++banner) ads.ShowBanner(Slot, 0, 0, 0, 0);
    Quit();

    // A default thread id means that no payment was seen, so this rejects both a missing message
    // and one published on the test's own thread.
    EXPECT_THAT(payingThread, Not(AnyOf(std::thread::id(), std::this_thread::get_id())));
    EXPECT_THAT(Journal("attribution"), Contains(AllOf(StartsWith("ad_revenue"), HasSubstr("test-rewarded"))));
}

TEST(DummyAdsService, GrantsEveryShowAtOnce) {
    DummyAdsService ads;
    // Result is read without running a loop, so the task has to be finished when it is returned.
    EXPECT_EQ(ads.ShowRewardedAsync(Slot).Result(), Success);
    EXPECT_EQ(ads.ShowInterstitialAsync(Slot).Result(), Success);
}

} // namespace
} // namespace Corvantis::Common
