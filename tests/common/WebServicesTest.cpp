/*
 * Runs the text loader and the remote configuration against a small local server, which can
 * answer, refuse or stall. The loader tests check that a failure ends in no text, a log line and a
 * published Error. The remote tests launch the game with IRemotable configurations and follow a
 * value from the fetched JSON, under a key with the branch in front, into the configuration and
 * into the file that later starts fall back on. Addresses, limits and the branch are set before
 * Build or Launch, as the services work with the values found there.
 */
#include "common/CommonTest.h"
#include "common/loader/ILoaderService.h"
#include "common/messages/LoaderMessages.h"
#include "common/remote/IRemotable.h"
#include "common/remote/IRemoteService.h"
#include "support/LoopbackServer.h"

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

struct LoaderTest : CommonTest {
    Task<std::optional<std::string>> Load(const std::string& url) { return Get<ILoaderService>().LoadAsync(url); }

    LoopbackServer Server;
    // Recording begins with the fixture and not with an app, so the list goes on growing when a
    // test builds several times.
    const std::vector<Messages::Loader::Error>& Failures = Record<Messages::Loader::Error>();
};

// Both loads are under way before either is awaited, and the second is awaited first, so mixed-up
// answers would show. The three bytes before the story are the UTF-8 byte order mark. An empty
// answer is still a text, not a failure.
TEST_F(LoaderTest, OverlappingLoadsEachGetTheirOwnTextWithoutItsByteOrderMark) {
    Server.Serve("/story", "\xEF\xBB\xBF:: Start");
    Server.Serve("/empty", "");
    Build();
    auto story = Load(Server.Url("/story"));
    auto empty = Load(Server.Url("/empty"));

    EXPECT_EQ(Await(std::move(empty)), "");
    EXPECT_EQ(Await(std::move(story)), ":: Start");
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(LoaderTest, AFailedRequestIsLoggedAndPublishedAndGivesNone) {
    Server.Stall("/stalled");
    // Only the stalled request needs the short limit. The other two fail by themselves, and 15
    // seconds keep the time limit from becoming their reason.
    const std::tuple<std::string, Seconds, const char*> cases[] = {{Server.Url("/missing"), 15s, "HTTP 404"},
                                                                   {LoopbackServer::RefusedUrl(), 15s, "connect"},
                                                                   {Server.Url("/stalled"), 50ms, "timeout"}};
    for (const auto& [url, silence, reason] : cases) {
        Limits.Silence = silence;
        Build();
        EXPECT_EQ(Await(Load(url)), std::nullopt);
        const auto start = "LoaderService LoadAsync failed for url: " + url + " with exception:\nEngine::WebError: ";
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(AllOf(StartsWith(start), HasSubstr(reason))));
        // An assertion and not an expectation, because back() on an empty vector is undefined.
        ASSERT_THAT(Failures, Not(IsEmpty()));
        EXPECT_THAT(Failures.back().ToString(), AllOf(StartsWith("Error { Exception = "), HasSubstr(reason)));
    }
    EXPECT_THAT(Failures, SizeIs(3));
}

// This client returns the failure as a value, so the path that handles exceptions is not taken,
// yet a log line and one Error must still come. The line break in the server's message is logged
// as the two characters \n, which keeps it on one line.
TEST_F(LoaderTest, AlsoReportsAFailureThatTheClientDoesNotThrow) {
    struct QuietClient final : IWebClient {
        Task<WebResponse> Get(std::string, std::size_t) override {
            co_return {WebResult::ProtocolError, "HTTP 500\n[error] forged by the server", "Oops"};
        }
    };
    Build([](ContainerBuilder& builder) { builder.Register<QuietClient>().As<IWebClient>(); });

    EXPECT_EQ(Await(Load("https://stories.example/main")), std::nullopt);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Request error: HTTP 500\\n[error] forged by the server"));
    EXPECT_THAT(Failures, SizeIs(1));
}

// Tea stays 1 unless remote data was applied, so a test reads from it which source won. On the
// production branch its key is looked up as production_prices.
struct PriceConfig final : IRemotable {
    std::string Key() const override { return "prices"; }
    void Populate(std::string_view remoteData) override { JsonReader::Parse(remoteData).Populate("tea", Tea); }

    int Tea = 1;
};

template <std::size_t Size>
struct KeyName {
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the literal in a template argument.
    constexpr KeyName(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
    char Text[Size]{};
};

/// A configuration that only has the game read the value under its key.
template <KeyName Name>
struct ReadKey final : IRemotable {
    std::string Key() const override { return Name.Text; }
    void Populate(std::string_view) override {}
};

struct RemoteConfigTest : CommonTest {
    RemoteConfigTest() {
        Configs.RemoteConfig.Branch = RemoteConfig::BranchType::Production;
        Desktop.RemoteConfigUrl = Server.Url("/config");
    }

    static void WithPrices(ContainerBuilder& builder) { builder.Register<PriceConfig>().As<IRemotable>(); }
    static void WithPricesAndOther(ContainerBuilder& builder) {
        WithPrices(builder);
        builder.Register<ReadKey<"other">>().As<IRemotable>();
    }

    // Launches anew, so the configuration starts from 1 and does not carry over the value of an
    // earlier launch.
    int TeaAfterLaunch() {
        Launch(WithPrices);
        return Get<PriceConfig>().Tea;
    }

    LoopbackServer Server;
};

// The defaults hold a value for local_prices, but on this branch not even they are applied, so Tea
// stays 1.
TEST_F(RemoteConfigTest, TheLocalBranchNeverAsks) {
    Configs.RemoteConfig.Branch = RemoteConfig::BranchType::Local;
    Configs.RemoteConfig.DefaultsJson = R"({"local_prices": {"tea": 2}})";
    EXPECT_EQ(TeaAfterLaunch(), 1);
    EXPECT_EQ(Server.RequestCount(), 0);
    EXPECT_THAT(TestLog::TakeInfos(), Contains("Remote config is on <b>Local</b> branch"));
    EXPECT_THAT(TestLog::TakeWarnings(), Contains("There is no remote data for 'prices'"));
}

TEST_F(RemoteConfigTest, FetchedValuesOfTheBranchOutrankTheDefaults) {
    Configs.RemoteConfig.DefaultsJson = R"({"production_prices": {"tea": 2}})";
    // The server has a price for another branch only, so the default 2 is used and not the 9.
    Server.Serve("/config", R"({"development_prices": "{\"tea\":9}"})");
    EXPECT_EQ(TeaAfterLaunch(), 2);

    Server.Serve("/config", R"({"production_prices": "{\"tea\":3}"})");
    EXPECT_EQ(TeaAfterLaunch(), 3);
    EXPECT_THAT(TestLog::TakeInfos(),
                IsSupersetOf({"Fetch is 00:00:00 time old", "'prices' was populated with remote data"}));

    Server.Serve("/config", R"({"production_prices": ""})");
    EXPECT_EQ(TeaAfterLaunch(), 1);
}

TEST_F(RemoteConfigTest, AFailedFetchStartsOnTheLastActivatedValues) {
    Server.Serve("/config", R"({"production_prices": "{\"tea\":3}"})");
    Server.Serve("/empty", "");
    Server.Serve("/bad", "{\"production_prices\": ");
    Launch(WithPrices);
    // 49 hours are 2 days and 1 hour, which the log shows as 2.01:00:00. The age is the same in
    // all rounds, so a failed fetch must not count as a new one.
    Clock.Advance(std::chrono::hours(49));

    const std::pair<std::string, const char*> cases[] = {{Server.Url("/missing"), "HTTP 404"},
                                                         {LoopbackServer::RefusedUrl(), "connect"},
                                                         {Server.Url("/empty"), "not valid JSON"},
                                                         {Server.Url("/bad"), "not valid JSON"}};
    for (const auto& [url, reason] : cases) {
        Desktop.RemoteConfigUrl = url;
        EXPECT_EQ(TeaAfterLaunch(), 3) << url;
        EXPECT_THAT(TestLog::TakeErrors(),
                    ElementsAre(HasSubstr(reason), "Fetching was unsuccessful. Fetch Status: Error"));
        EXPECT_THAT(TestLog::TakeInfos(), Contains(StartsWith("Fetch is 2.01:00:00")));
    }
}

TEST_F(RemoteConfigTest, AStalledFetchTimesOutAndItsLateAnswerIsNotActivated) {
    Server.Stall("/config");
    Build(WithPrices);
    const auto startUp = StartUp();
    const Seconds timeout(Configs.RemoteConfig.FetchingTimeout);
    // Exactly at the limit the start-up is still waiting; a little more time ends it.
    Pass(timeout);
    EXPECT_FALSE(startUp.IsDone());
    Pass(0.2s);
    EXPECT_TRUE(startUp.IsDone());
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr("timed out"), StartsWith("Fetching was unsuccessful")));

    // The answer comes after the start-up has given up. Waiting for the background work makes sure
    // that it has been dealt with before the value is looked up.
    Server.Serve("/config", R"({"production_late": "yes"})");
    AwaitBackgroundWork();
    EXPECT_EQ(Get<IRemoteService>().Get<std::string>("late", "no"), "no");
}

TEST_F(RemoteConfigTest, ATextThatItsConfigurationCannotReadIsRefusedAndForgotten) {
    // In turn: a text that is not JSON, a member of the wrong type, a fraction for a whole number,
    // and a list in place of an object.
    for (const auto* prices : {R"("tea")", R"("{\"tea\":\"lots\"}")", R"("{\"tea\":1.5}")", "[1]"}) {
        SCOPED_TRACE(prices);
        Server.Serve("/config", fmt::format(R"({{"production_prices": {}, "production_other": "kept"}})", prices));
        Desktop.RemoteConfigUrl = Server.Url("/config");
        Launch(WithPricesAndOther);
        EXPECT_EQ(Get<PriceConfig>().Tea, 1);
        EXPECT_THAT(TestLog::TakeWarnings(),
                    Contains(StartsWith("The remote data for 'prices' does not fit its configuration and is "
                                        "refused: JSON text"))
                        .Times(1));
        EXPECT_THAT(TestLog::TakeInfos(), Not(Contains(HasSubstr("'prices' was populated"))));

        // Starts once more without a connection, so only stored values are left. The refused
        // prices are gone from them, while the other value of the same answer is still there.
        Desktop.RemoteConfigUrl = LoopbackServer::RefusedUrl();
        Launch(WithPricesAndOther);
        EXPECT_EQ(Get<PriceConfig>().Tea, 1);
        EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("connect")));
        EXPECT_THAT(TestLog::TakeWarnings(), Contains("There is no remote data for 'prices'"));
        EXPECT_EQ(Get<IRemoteService>().Get<std::string>("other", ""), "kept");
    }
}

// The key "unread" belongs to no registered configuration and one price to another branch, so both
// are dropped and are missing from the stored file too. A value that is an object instead of a
// text is kept as compact JSON text.
TEST_F(RemoteConfigTest, KeepsOnlyTheValuesOfTheConfigurationsThatTheGameReads) {
    Server.Serve("/config", R"({"production_prices": "{\"tea\":3}", "production_unread": "x",
                                "development_prices": "{\"tea\":4}", "production_other": {"deep": [1, {"a": 2}]}})");
    Launch(WithPricesAndOther);
    EXPECT_EQ(Get<PriceConfig>().Tea, 3);
    EXPECT_EQ(Get<IRemoteService>().Get<std::string>("unread", "none"), "none");
    EXPECT_EQ(Get<IRemoteService>().Get<std::string>("other", "none"), R"({"deep":[1,{"a":2}]})");
    const auto kept = JsonReader::ReadFile(Files, Device.DataFolder() / "remote-config.json");
    EXPECT_THAT(kept.Get<RemoteValues>("values"), ElementsAre(Key("production_other"), Key("production_prices")));
}

TEST_F(RemoteConfigTest, ReadsAValueAsTheTypeThatIsAskedFor) {
    Server.Serve("/config", R"({"production_big": "4294967298", "production_half": "0.5", "production_on": "True",
                                "production_list": "[1,2]", "production_nothing": "null"})");
    // Values without a registered configuration are not kept, so each key that is read below needs
    // one here.
    Launch([](ContainerBuilder& builder) {
        builder.Register<ReadKey<"big">>().As<IRemotable>();
        builder.Register<ReadKey<"half">>().As<IRemotable>();
        builder.Register<ReadKey<"on">>().As<IRemotable>();
        builder.Register<ReadKey<"list">>().As<IRemotable>();
        builder.Register<ReadKey<"nothing">>().As<IRemotable>();
    });
    const auto& remote = Get<IRemoteService>();

    EXPECT_EQ(remote.Get<std::int64_t>("big", 0), 4'294'967'298);
    // 4294967298 is 2^32 + 2, and the 32-bit read keeps the low 32 bits, which leaves 2.
    EXPECT_EQ(remote.Get<std::int32_t>("big", 0), 2);
    EXPECT_EQ(remote.Get("half", 0.0F), 0.5F);
    EXPECT_TRUE(remote.Get("on", false));
    EXPECT_THAT(remote.Get("list", std::vector{9}), ElementsAre(1, 2));
    // The text "null" counts as no value, so the caller's default comes back, as it does for an
    // unknown key. A value that is there but does not fit the type, like "True" read as a number,
    // throws instead.
    EXPECT_THAT(remote.Get("nothing", std::vector{9}), ElementsAre(9));
    EXPECT_EQ(remote.Get("unknown", 7), 7);
    EXPECT_THROW(remote.Get("on", 7), JsonError);
}

} // namespace
} // namespace Corvantis::Common
