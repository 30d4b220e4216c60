#include "support/LoopbackServer.h"
#include "support/Playthrough.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view Story = ":: Start\nFirst words.\n[[Onward->Second]]\n\n:: Second\nSecond words.\n";
constexpr std::string_view Failure = "could not start";

struct StartUp : testing::Test {
    StartUp() { Content.SetStory(Story); }

    GameOptions Options(std::string language = "en") const {
        return {Content.Path(), Data.Path(), std::move(language)};
    }

    void ServeRemoteConfig(const std::string& values) {
        Server.Serve("/config", values);
        Content.Write("config/remote.json", R"({"branch": "Production", "fetching_timeout": 5, "defaults_json": {}})");
        Content.Write(
            "config/desktop.json",
            fmt::format(R"({{"remote_config_url": "{}", "analytics_file_bytes": 9999}})", Server.Url("/config")));
    }

    void PlayToTheSecondPassage() const {
        GameHarness game(Options());
        Play(game, "tap @agree\ntap Onward\nsee Second words.");
    }

    ContentCopy Content;
    TempFolder Data;
    LoopbackServer Server;
};

TEST_F(StartUp, RetrySucceedsOnceTheStoryCanBeFetched) {
    // A server that has come and gone leaves a port on which the connection is refused.
    const int port = LoopbackServer().Port();
    const auto address = fmt::format("http://127.0.0.1:{}/story", port);
    Content.SetStoryAddress(address);
    GameHarness game(Options("es"));
    game.WaitFor("No se pudo iniciar");
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(address)));

    LoopbackServer server(port);
    server.Serve("/story", std::string(Story));
    game.Player().Click("retry");
    game.Player().Click("agree");
    game.WaitFor("First words.");
}

TEST_F(StartUp, EveryFailureIsShownOnTheCurtainAndCostsNoProgress) {
    PlayToTheSecondPassage();

    struct Case {
        std::string Logged;
        std::function<void()> Break;
    };
    const Case cases[] = {
        {"LoadAsync failed", [&] { Content.SetStoryAddress(LoopbackServer::RefusedUrl()); }},
        {"Second", [&] { Content.SetStory(":: Start\nFine.\n\n:: Second\n[[Unclosed\n"); }},
        {"Start", [&] { Content.SetStory(":: Second\nNo beginning.\n"); }},
        {"screens", [&] { ServeRemoteConfig(R"({"production_screens": "{not json"})"); }},
        {"variant F", [&] { ServeRemoteConfig(R"({"production_screens": "{\"HudScreen\": \"F\"}"})"); }},
        {"review_node", [&] { Content.Write("config/project.json", "{}"); }},
    };
    for (const auto& [logged, breakIt] : cases) {
        SCOPED_TRACE(logged);
        Content.SetStory(Story);
        breakIt();
        GameHarness(Options()).WaitFor(Failure);
        EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(logged)));
    }

    Content.Write("config/project.json", R"({"review_node": ""})");
    ServeRemoteConfig("{}");
    GameHarness(Options()).WaitFor("Second words.");
}

TEST_F(StartUp, RemoteConfigurationChoosesAScreensVariant) {
    const auto placeOfTheLanguageList = [&] {
        const TempFolder data;
        GameHarness game({Content.Path(), data.Path()});
        game.Player().Click("agree");
        game.Player().Click("menu");
        game.Player().Pass(1s);
        return game.Player().FindNode("language", game.Top())->WorldBounds();
    };
    const Rect usual = placeOfTheLanguageList();
    ServeRemoteConfig(R"({"production_screens": "{\"MainMenuScreen\": \"A\"}"})");
    EXPECT_NE(placeOfTheLanguageList(), usual);
}

TEST_F(StartUp, TheSaveFileListsItsRecordsInTheirFixedOrder) {
    PlayToTheSecondPassage();
    EXPECT_THAT(Data.Read("save.json"),
                testing::ContainsRegex("AnalyticsSaveData.*WalletSaveData.*DummySaveData.*agreement_signed.{3}true.*"
                                       "StorySaveData.*Second.*TimerSaveData"));
}

} // namespace
} // namespace Testing
