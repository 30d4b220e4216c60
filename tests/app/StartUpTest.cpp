/*
 * Starts whole games on the fixture's own content folder, data folder and loopback server, spoils
 * one input at a time, and checks what the player sees, what is logged and what is left on disk.
 * The usual path is to write content or serve a body, build a GameHarness from Options, wait for a
 * text and then take the log. Content and server have to be ready before the harness is built or
 * retry is clicked. Games built one after another in a test share the data folder, so a later one
 * reads what an earlier one saved or kept.
 */
#include "engine/json/Json.h"
#include "support/LoopbackServer.h"
#include "support/Playthrough.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Only the Onward link leads to the second passage, so "Second words." on the screen proves that a
// choice was made or that a save was restored.
constexpr std::string_view Story = ":: Start\nFirst words.\n[[Onward->Second]]\n\n:: Second\nSecond words.\n";
// Failure is the general text, expected for broken configuration, broken art or an unknown story
// id. The four below it concern the story alone: its fetching, its text, its address and its
// server's certificate.
constexpr std::string_view Failure = "The game could not start.";
constexpr std::string_view Unreachable = "The story could not be fetched. Check your connection";
constexpr std::string_view Unreadable = "The story could not be read: it has an error";
constexpr std::string_view Refused = "The story's address was refused";
constexpr std::string_view CertificateRefused = "The story's server showed a certificate that was refused";

std::string Repeated(std::string_view part, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) whole += part;
    return whole;
}

struct StartUp : testing::Test {
    StartUp() { Content.SetStory(Story); }

    // Each call names the same two folders, so a second game made from it goes on with the first
    // one's save. A test that needs a fresh player has to bring a data folder of its own.
    GameOptions Options(std::string language = "en") const {
        return {Content.Path(), Data.Path(), std::move(language)};
    }

    // The text is served as it stands, so a test can also pass something oversized. The tests name
    // their keys "production_" and then the configuration, so "production_wallet" reaches
    // 'wallet'.
    void ServeRemoteConfig(const std::string& values) {
        Server.Serve("/config", values);
        Content.Write("config/remote.json", R"({"branch": "Production", "fetching_timeout": 5, "defaults_json": {}})");
        // The address is known only once the server runs, so this file is written here rather than
        // prepared. Doubled braces come out of fmt as single ones.
        Content.Write(
            "config/desktop.json",
            fmt::format(R"({{"remote_config_url": "{}", "analytics_file_bytes": 9999}})", Server.Url("/config")));
    }

    /// A data folder that is a file fails every write, as a full disk or a read-only folder would.
    std::filesystem::path UnwritableData() { return Data.Write("data", "not a folder"); }

    // The file has to go first, since a folder cannot be created under a name that a file holds.
    // The path stays the same, so a running game finds the folder where its writes failed before.
    static void MakeWritable(const std::filesystem::path& data) {
        std::filesystem::remove(data);
        std::filesystem::create_directory(data);
    }

    // Looks for a part of the English text, so it says something only about games started in
    // English.
    static bool IsWarnedThatProgressCannotBeSaved(GameHarness& game) {
        return game.Player().FindTextContaining("can't be saved") != nullptr;
    }

    // The game is destroyed on return, and callers read save.json straight afterwards. What they
    // find is an agreed player who stands at "Second".
    void PlayToTheSecondPassage() const {
        GameHarness game(Options());
        Play(game, "tap @agree\ntap Onward\nsee Second words.");
    }

    /// Each file of a folder, with what it holds.
    static std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
        // Sorted by name, so two snapshots compare equal in whatever order the folder is walked.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files[entry.path().filename()] = ReadFile(entry.path());
        return files;
    }

    // As members of the fixture these outlive the games that a test body creates, and Content is
    // ready when the constructor writes the story into it.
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
    game.WaitFor("No se pudo descargar la historia");
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(address)));

    // Takes the very port that refused before, so the address in the content still holds and retry
    // has to succeed without any change to the content.
    LoopbackServer server(port);
    server.Serve("/story", std::string(Story));
    game.Player().Click("retry");
    game.Player().Click("agree");
    game.WaitFor("First words.");
}

TEST_F(StartUp, NoPictureThatCannotBeReadKeepsTheGameBehindTheCurtain) {
    // Everything the catalogue lists is spoiled except the .json files, so the game has to reach
    // its welcome with none of its pictures.
    const auto catalogue = nlohmann::json::parse(Content.Read("catalogue.json"));
    for (const auto& [key, file] : catalogue.items())
        if (!file.get<std::string>().ends_with(".json")) Content.Write(file.get<std::string>(), "not a picture");

    GameHarness game(Options());
    game.WaitFor("Welcome to Corvantis");
    const auto errors = TestLog::TakeErrors();
    // The quotes are part of the match, so a key is not found by accident inside a longer one.
    for (const auto key : {"'curtain'", "'crest'", "'icon_back'", "'raven_body'", "'wave'", "'flag_en'"})
        EXPECT_THAT(errors, Contains(HasSubstr(key)));
}

TEST_F(StartUp, AGameSceneThatCannotBeBuiltLeavesNothingOfItselfAndARetryStartsTheGame) {
    const std::string raven = Content.Read("art/effects/raven.json");
    Content.Write("art/effects/raven.json", "not a skeleton");
    GameHarness game(Options());
    game.WaitFor(Failure);
    // Checked both behind the curtain and in the game that the retry starts: a failed scene must
    // not leave this warning behind in either.
    EXPECT_FALSE(IsWarnedThatProgressCannotBeSaved(game));
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("'raven'")));

    Content.Write("art/effects/raven.json", raven);
    game.Player().Click("retry");
    game.Player().Click("agree");
    game.WaitFor("First words.");
    EXPECT_FALSE(IsWarnedThatProgressCannotBeSaved(game));
}

// All the failing starts run on the save made here. If one of them wrote over it, the last start
// would not open at "Second words.".
TEST_F(StartUp, EveryFailureIsShownOnTheCurtainAndCostsNoProgress) {
    PlayToTheSecondPassage();

    // Break spoils the content or the server just before a start, Shown is what the curtain must
    // say, and Logged is a part of an error that must be taken from the log. Shown can be a view
    // because it refers to the constants above.
    struct Case {
        std::string Logged;
        std::function<void()> Break;
        std::string_view Shown;
    };
    const auto serve = [&](std::string body) {
        Server.Serve("/story", std::move(body));
        Content.SetStoryAddress(Server.Url("/story"));
    };
    // The first address is a good one on the loopback server, so these cases test that the target
    // of a redirect is checked as well as the address in the content.
    const auto redirect = [&](std::string url) {
        Server.Redirect("/moved", std::move(url));
        Content.SetStoryAddress(Server.Url("/moved"));
    };
    // Declared outside the cases because one of them refers to it, and it has to be listening when
    // that game starts.
    const LoopbackServer secure(0, LoopbackServer::Scheme::Https);
    // The oversized story is 9 bytes of header and 9437184 of filler, beyond the 8388611 in the
    // expected error. The text with zero bytes is built with its length, 2 bytes and then 9
    // characters of 2 bytes each, because a plain literal would end at the first zero.
    const Case cases[] = {
        {"LoadAsync failed", [&] { Content.SetStoryAddress(LoopbackServer::RefusedUrl()); }, Unreachable},
        {"HTTP 404", [&] { Content.SetStoryAddress(Server.Url("/gone")); }, Unreachable},
        {"leads out", [&] { Content.SetStoryAddress("content:../../../../../../etc/passwd"); }, Refused},
        {"Unsupported protocol: gopher", [&] { Content.SetStoryAddress("gopher://127.0.0.1/story"); }, Refused},
        {"file", [&] { redirect("file:///etc/passwd"); }, Refused},
        {"redirect target", [&] { redirect("content:stories/own.txt"); }, Refused},
        {"gopher", [&] { redirect("gopher://127.0.0.1/story"); }, Refused},
        {"certificate", [&] { Content.SetStoryAddress(secure.Url("/story")); }, CertificateRefused},
        {"larger than 8388611 bytes", [&] { serve(":: Start\n" + std::string(9 << 20, 'x')); }, Unreadable},
        {"Second", [&] { Content.SetStory(":: Start\nFine.\n\n:: Second\n[[Unclosed\n"); }, Unreadable},
        {"Start", [&] { Content.SetStory(":: Second\nNo beginning.\n"); }, Unreadable},
        {"nested too deeply", [&] { Content.SetStory(":: Start\n" + Repeated("[ ", 300)); }, Unreadable},
        {"header cannot be read", [&] { serve("<!DOCTYPE html>\n<html><body>:: Start</body></html>\n"); }, Unreadable},
        {"found \"\xEF\xBF\xBD\"", [&] { serve(std::string("\xFF\xFE:\0:\0 \0S\0t\0a\0r\0t\0\n\0", 20)); }, Unreadable},
        {"review_node", [&] { Content.Write("config/project.json", "{}"); }, Failure},
    };
    for (const auto& [logged, breakIt, shown] : cases) {
        SCOPED_TRACE(logged);
        // Puts the good story back before the next fault, so that each case fails for its own
        // reason and not for that of the case before.
        Content.SetStory(Story);
        breakIt();
        GameHarness game(Options());
        game.WaitFor(shown);
        EXPECT_TRUE(game.Player().FindTappable("retry"));
        // The connection notice belongs to a failed fetch alone. A refused address or certificate
        // and an unreadable story must not blame the player's connection.
        EXPECT_EQ(game.Shows("connection"), shown == Unreachable);
        EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(logged)));
    }

    // The last case emptied this file, and putting the story back does not repair it. Without this
    // line the final start would fail too.
    Content.Write("config/project.json", R"({"review_node": ""})");
    ServeRemoteConfig("{}");
    GameHarness(Options()).WaitFor("Second words.");
}

TEST_F(StartUp, ARemoteValueThatDoesNotFitItsConfigurationIsRefusedAndTheGameStartsWithoutIt) {
    // Each value is itself JSON held as a text inside the served object. That is why "{not json"
    // still makes a valid body and spoils only 'screens'.
    const std::pair<std::string, std::string> cases[] = {
        {"wallet", R"({"_default_currencies": {"Money": "lots"}})"},
        {"wallet", R"({"_default_currencies": {"Money": 1.5}})"},
        {"wallet", R"({"_default_currencies": {"Pearls": 3}})"},
        {"wallet", R"({"_default_currencies": {"Money": -5}})"},
        {"screens", R"({"TermsAndPolicyScreen": 99})"},
        {"screens", R"({"HudScreen": "F"})"},
        {"screens", "{not json"},
        {"project", "5"},
        {"project", R"({"review_node": ["Dawn"]})"},
        {"stories", R"({"stories": {"other": "content:x.txt", "odd": 7}})"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(value);
        // Also points desktop.json back at the server, after the previous round left it with an
        // address that refuses connections.
        ServeRemoteConfig(JsonText({{"production_" + key, value}}));
        GameHarness(Options()).WaitFor("I agree");
        // Exactly one warning per refused configuration, and the player still gets as far as the
        // agreement.
        EXPECT_THAT(TestLog::TakeWarnings(),
                    Contains(StartsWith("The remote data for '" + key + "' does not fit its configuration")).Times(1));

        // What was refused is not kept for a start without a connection.
        Content.Write("config/desktop.json",
                      fmt::format(R"({{"remote_config_url": "{}", "analytics_file_bytes": 9999}})",
                                  LoopbackServer::RefusedUrl()));
        // Now the game can use only what it kept from the first start. A refused value that had
        // been kept would bring the warning back.
        GameHarness(Options()).WaitFor("I agree");
        EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("connect")));
        EXPECT_THAT(TestLog::TakeWarnings(), Not(Contains(HasSubstr("does not fit"))));
    }
}

/// The records of the save but the analytics one, which counts every start, each as the bytes of its own text.
Json ProgressIn(const std::string& file) {
    auto save = Json::parse(file);
    // The key is matched as a whole. Under another name the record would stay in, and the count of
    // four in the test below would fail.
    save.erase("Corvantis.Common.Features.Analytics.Data.AnalyticsSaveData, Corvantis.Common, Version=0.0.0.0, "
               "Culture=neutral, PublicKeyToken=null");
    return save;
}

TEST_F(StartUp, ARemoteStorySettingThatLeadsToNoStoryKeepsTheGameBehindTheCurtainAndTheProgressAsItWas) {
    PlayToTheSecondPassage();
    const auto saved = ProgressIn(Data.Read("save.json"));
    // Wallet, dummy, story and timer records remain. The count keeps the comparisons in the loop
    // from passing on an empty or shortened save.
    ASSERT_EQ(saved.size(), 4u);
    // In turn: an id with no address, an address that climbs out of the content, and one without a
    // scheme. Only the first gets the general text, since there is no address to refuse.
    const std::tuple<std::string, std::string_view, std::string> cases[] = {
        {R"({"current": "sequel"})", Failure, "unknown story id: sequel"},
        {R"({"current": "sequel", "stories": {"sequel": "content:../../../../../../etc/passwd"}})", Refused,
         "leads out"},
        {R"({"current": "sequel", "stories": {"sequel": "stories/sequel.txt"}})", Refused, "Not an absolute address"},
    };
    for (const auto& [value, shown, logged] : cases) {
        SCOPED_TRACE(value);
        ServeRemoteConfig(JsonText({{"production_stories", value}}));
        GameHarness(Options()).WaitFor(shown);
        EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(logged)));
        EXPECT_EQ(ProgressIn(Data.Read("save.json")), saved);
    }

    // Retry asks the server again, so one that has been put right plays at once.
    GameHarness game(Options());
    // The server still gives out the last case's settings, so this start is refused like that one.
    game.WaitFor(Refused);
    TestLog::TakeErrors();
    Server.Serve("/sequel", ":: Start\nThe sequel begins.\n\n:: Second\nThe sequel goes on.\n");
    // JsonText is applied twice because the value of "production_stories" is a text that holds
    // JSON, not an object.
    ServeRemoteConfig(JsonText(
        {{"production_stories", JsonText({{"current", "sequel"}, {"stories", {{"sequel", Server.Url("/sequel")}}}})}}));
    game.Player().Click("retry");
    // The save names the passage "Second" and the sequel has one too, so the game resumes there
    // and not at its beginning.
    game.WaitFor("The sequel goes on.");
}

TEST_F(StartUp, KeepsOnlyTheRemoteValuesThatTheGameReadsAndRefusesALargeBody) {
    Json values{{"production_wallet", R"({"_default_currencies": {"Money": 7}})"}};
    // The unread entries stay well below the 4194304 bytes allowed, so this body is accepted and
    // only the filtering is tested.
    for (int key = 0; key < 20000; ++key) values[fmt::format("production_other_{}", key)] = "unread";
    ServeRemoteConfig(JsonText(values));
    GameHarness(Options()).WaitFor("I agree");
    const auto kept = nlohmann::json::parse(Data.Read("remote-config.json"));
    EXPECT_EQ(kept["values"], nlohmann::json({{"production_wallet", values["production_wallet"]}}));

    // The kept values stand in for a body that is too large, as for a server that cannot be reached.
    ServeRemoteConfig(std::string(5 * 1024 * 1024, ' '));
    GameHarness(Options()).WaitFor("I agree");
    EXPECT_THAT(TestLog::TakeErrors(), Contains("The remote configuration is refused: The response is larger than "
                                                "4194304 bytes"));
    // Shows that the wallet value came from the kept file, and the next check that the refused
    // body did not replace that file.
    EXPECT_THAT(TestLog::TakeInfos(), Contains("'wallet' was populated with remote data"));
    EXPECT_EQ(nlohmann::json::parse(Data.Read("remote-config.json"))["values"], kept["values"]);
}

TEST_F(StartUp, AStoryServerThatDripsItsTextGetsRetryOnceTheDeadlineHasPassed) {
    // Text keeps arriving every 100 ms, so the server is never silent for long. The deadline of 1
    // s has to cover the whole fetch and not just the wait between two pieces.
    Server.Drip("/story", std::string(Story), 100ms);
    Content.SetStoryAddress(Server.Url("/story"));
    auto options = Options();
    options.Web.Deadline = 1s;
    GameHarness game(options);
    game.WaitFor(Unreachable);
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("longer than 1 s")));

    // Replaces the slow answer at the same path. The game keeps its deadline of 1 s, which a
    // prompt answer meets.
    Server.Serve("/story", std::string(Story));
    game.Player().Click("retry");
    game.Player().Click("agree");
    game.WaitFor("First words.");
}

TEST_F(StartUp, TheCurtainSaysInSpanishWhetherTheStoryCouldNotBeFetchedOrRead) {
    Content.SetStoryAddress(LoopbackServer::RefusedUrl());
    GameHarness(Options("es")).WaitFor("No se pudo descargar la historia. Comprueba tu conexión");
    // Empties the log between the two starts, so that the errors of one are not taken for those of
    // the other.
    TestLog::TakeErrors();

    Content.SetStory(":: Second\nNo beginning.\n");
    GameHarness(Options("es")).WaitFor("No se pudo leer la historia: tiene un error");
    TestLog::TakeErrors();
}

TEST_F(StartUp, RemoteConfigurationChoosesAScreensVariant) {
    // Each call uses a new data folder, so both games begin with the agreement to click and
    // neither sees remote values kept by the other. The bounds are returned by value, since the
    // node goes with the game.
    const auto placeOfTheLanguageList = [&] {
        const TempFolder data;
        GameHarness game({Content.Path(), data.Path()});
        game.Player().Click("agree");
        game.Player().Click("menu");
        game.Player().Pass(1s);
        return game.Player().FindNode("language", game.Top())->WorldBounds();
    };
    // Has to be measured before the remote configuration is served, or both measurements would
    // show variant A.
    const Rect usual = placeOfTheLanguageList();
    ServeRemoteConfig(R"({"production_screens": "{\"MainMenuScreen\": \"A\"}"})");
    EXPECT_NE(placeOfTheLanguageList(), usual);
}

/// The save file with one record's text changed.
std::string WithRecord(const std::string& file, std::string_view type, const std::function<void(Json&)>& change) {
    // The save maps type names to texts that are JSON themselves, so a record is parsed, changed
    // and written back as a text. The type may be a part of the key, and a type that matches no
    // key changes no record.
    auto save = Json::parse(file);
    for (auto& [key, text] : save.items()) {
        if (key.find(type) == std::string::npos) continue;
        auto record = Json::parse(text.get<std::string>());
        change(record);
        text = JsonText(record);
    }
    return JsonText(save);
}

TEST_F(StartUp, KeepsTheSaveAsItWasBeforeLosingProgressThatThisVersionCannotHold) {
    PlayToTheSecondPassage();
    const auto played = Data.Read("save.json");
    // The second function returns the save file to start from and may change the content on the
    // way: the first case leaves the file alone and takes the saved passage out of the story.
    const std::pair<std::string, std::function<std::string()>> cases[] = {
        {"the story has no longer the saved passage",
         [&] {
             Content.SetStory(":: Start\nFirst words.\n[[Onward->Renamed]]\n\n:: Renamed\nSecond words.\n");
             return played;
         }},
        {"the wallet holds a currency of a newer version",
         [&] {
             return WithRecord(played, "WalletSaveData", [](Json& wallet) { wallet["currencies"]["Pearls"] = 3; });
         }},
        {"the story record has a field of a newer version",
         [&] { return WithRecord(played, "StorySaveData", [](Json& story) { story["mood"] = "calm"; }); }},
    };
    for (int copy = 1; const auto& [change, makeFile] : cases) {
        SCOPED_TRACE(change);
        // Has to come before makeFile, which in the first case puts in a story of its own.
        Content.SetStory(Story);
        const auto file = makeFile();
        Data.Write("save.json", file);
        {
            GameHarness game(Options());
            // Matches either passage, since the cases differ in whether the saved place can be
            // restored.
            game.WaitFor("words.");
        }
        // The three cases share one data folder, so their copies are numbered 1, 2 and 3. Each
        // must equal the file as it was before the game opened it.
        EXPECT_EQ(Data.Read(fmt::format("save.json.{}.kept", copy++)), file);
        EXPECT_THAT(TestLog::TakeWarnings(), Contains(HasSubstr("save file as it was read is kept at")));
    }
}

TEST_F(StartUp, ReadsTheValuesThatItWritesByLeavingThemOutWithoutKeepingACopy) {
    PlayToTheSecondPassage();
    const auto played = Data.Read("save.json");
    // A false and an empty list mean the same as a missing field, so a save that spells them out
    // holds nothing that would be lost.
    const std::function<void(Json&)> cases[] = {
        [](Json& story) { story["prices_paid"] = false; },
        [](Json& story) { story["paid_prices"] = Json::array(); },
    };
    for (const auto& change : cases) {
        Data.Write("save.json", WithRecord(played, "StorySaveData", change));
        GameHarness(Options()).WaitFor("Second words.");
        EXPECT_THAT(TestLog::TakeWarnings(), Not(Contains(HasSubstr("holds more"))));
    }
    // One look after the loop is enough: the folder is shared, and the first copy made by either
    // case would bear the number 1.
    EXPECT_FALSE(std::filesystem::exists(Data.Path() / "save.json.1.kept"));
}

TEST_F(StartUp, StartsANegativeBalanceInTheSaveAtItsDefaultLoadsTheOtherAndKeepsTheFile) {
    PlayToTheSecondPassage();
    // One bad balance beside a good one: Money must fall back to 100 while Diamonds stays at 300,
    // so the record is repaired by entry and not dropped whole.
    const auto file = WithRecord(Data.Read("save.json"), "WalletSaveData",
                                 [](Json& wallet) { wallet["currencies"] = {{"Money", -50}, {"Diamonds", 300}}; });
    Data.Write("save.json", file);
    {
        GameHarness game(Options());
        game.WaitFor("Second words.");
        EXPECT_TRUE(game.Shows("300"));
    }
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Part of the save data for type Game.Features.Wallet.Data."
                                                   "WalletSaveData is damaged and takes its default: a negative "
                                                   "balance of Money"));
    EXPECT_EQ(Data.Read("save.json.1.corrupt"), file);
    Json saved;
    // Used here only to read: the callback copies the wallet record out, and the returned text is
    // dropped.
    WithRecord(Data.Read("save.json"), "WalletSaveData", [&](Json& wallet) { saved = wallet; });
    EXPECT_EQ(saved, Json::parse(R"({"currencies": {"Money": 100, "Diamonds": 300}})"));
}

// A negative amount in the game's own configuration stops the start, unlike one in the save, which
// takes its default, or one in the remote data, which is refused while the game goes on.
TEST_F(StartUp, RefusesANegativeStartingAmountAndNamesIt) {
    Content.Write("config/wallet.json", R"({"_default_currencies": {"Money": 100, "Diamonds": -5}})");
    GameHarness(Options()).WaitFor(Failure);
    EXPECT_THAT(TestLog::TakeErrors(),
                Contains(HasSubstr(R"(wallet.json: "_default_currencies.Diamonds" must not be negative)")));
}

TEST_F(StartUp, WritesTheProgressOnItsOwnOnceTheDiskCanTakeItAgain) {
    const auto data = UnwritableData();
    GameHarness game({Content.Path(), data});
    Play(game, "tap @agree\ntap Onward\nsee Second words.\nwait 2");
    EXPECT_TRUE(IsWarnedThatProgressCannotBeSaved(game));
    TestLog::TakeErrors();

    MakeWritable(data);
    // Nothing is tapped and no event is sent, so only a further attempt made by the game itself
    // can clear the warning.
    Play(game, "wait 20");
    EXPECT_FALSE(IsWarnedThatProgressCannotBeSaved(game));
    EXPECT_THAT(Data.Read("data/save.json"), HasSubstr("Second"));
}

TEST_F(StartUp, TellsThePlayerWhileProgressCannotBeSavedAndPlaysOn) {
    const auto data = UnwritableData();
    GameHarness game({Content.Path(), data});
    Play(game, "tap @agree\nwait 2");
    EXPECT_TRUE(IsWarnedThatProgressCannotBeSaved(game));
    Play(game, "tap Onward\nsee Second words.\nwait 2");
    EXPECT_TRUE(IsWarnedThatProgressCannotBeSaved(game));
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("Not a directory")));

    MakeWritable(data);
    // Going to the background must save at once: a single step follows, not the long wait of the
    // test above.
    game.Device().Backgrounded.Emit();
    game.Player().Step();
    EXPECT_FALSE(IsWarnedThatProgressCannotBeSaved(game));
    EXPECT_THAT(Data.Read("data/save.json"), HasSubstr("Second"));
    TestLog::TakeErrors();
}

TEST_F(StartUp, ASecondGameOnADataFolderInUseSaysSoWritesNothingThereAndStartsOnceTheFirstHasQuit) {
    const auto killed = Data.Write(".save.json.1.tmp", "half a save");
    // Optional, so that the first game can be ended in the middle of the test while the second
    // lives on.
    std::optional<GameHarness> first(std::in_place, Options());
    Play(*first, "tap @agree\nsee First words.\nwait 2");
    // The game that holds the folder knows that whatever draft is left in it was left by a game that was killed.
    EXPECT_FALSE(std::filesystem::exists(killed));
    // Taken once the first game has settled. It is compared before that game plays on, because its
    // next save changes the folder.
    const auto before = FilesIn(Data.Path());

    GameHarness second(Options());
    second.WaitFor("in use by another game");
    Play(second, "wait 10");
    EXPECT_TRUE(second.IsDataFolderInUse());
    // Exactly one error, although the second game has been waiting for a while: the message is not
    // repeated.
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(Data.Path().string() + " is in use by another game"));
    EXPECT_EQ(FilesIn(Data.Path()), before);

    // The first game goes on saving as if it were alone.
    Play(*first, "tap Onward\nsee Second words.\nwait 2");
    EXPECT_THAT(Data.Read("save.json"), HasSubstr("Second"));
    // Gives the folder up before the retry. The second game must then read the first one's latest
    // save, which stands at "Second".
    first.reset();

    second.Player().Click("retry");
    second.WaitFor("Second words.");
    EXPECT_FALSE(second.IsDataFolderInUse());
}

TEST_F(StartUp, NamesADataFolderTooLongForTheDiskAsTheCauseAndPlaysOn) {
    // The 17 names of 250 characters and their separators add 4267 characters. Linux allows 4096
    // for a path and 255 for a name, so only the whole is too long.
    auto data = Data.Path();
    // Longer than a path may be, in names that each the disk allows.
    for (int part = 0; part < 17; ++part) data /= std::string(250, 'd');
    GameHarness game({Content.Path(), data});
    Play(game, "tap @agree\nsee First words.\nwait 2");
    EXPECT_TRUE(IsWarnedThatProgressCannotBeSaved(game));
    // Quitting comes before the log is taken, so errors from the last attempt to save are checked
    // too. None may call the save corrupted.
    game.Quit();
    const auto errors = TestLog::TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("File name too long")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("corrupted"))));
}

TEST_F(StartUp, TheSaveFileListsItsRecordsInTheirFixedOrder) {
    PlayToTheSecondPassage();
    // The three characters before "true" are a backslash, a quote and a colon, because each record
    // is a text inside the JSON of the save.
    EXPECT_THAT(Data.Read("save.json"),
                testing::ContainsRegex("AnalyticsSaveData.*WalletSaveData.*DummySaveData.*agreement_signed.{3}true.*"
                                       "StorySaveData.*Second.*TimerSaveData"));
}

} // namespace
} // namespace Testing
