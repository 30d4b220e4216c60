/*
 * Checks how the state of a story is written to its save record and read back, and how the
 * start-up system picks, fetches and parses a story. SavedText and LoadedFrom are the two ways
 * between the data and its text, so a round trip takes one of each. StoryStartUp is itself the
 * loader and the validator of the system it tests: a test sets the texts, the findings or the
 * config, awaits the initialization and then reads the status, the data and the log.
 */
#include "play/story/StoryData.h"

#include "base/Errors.h"
#include "engine/bus/MessageBus.h"
#include "engine/json/JsonReader.h"
#include "play/story/IStoryValidator.h"
#include "play/story/StoryConfig.h"
#include "play/story/StoryInitializationSystem.h"
#include "play/story/StorySaveData.h"
#include "support/ManualClock.h"
#include "support/TestLog.h"
#include "support/TestStory.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Game {
namespace {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;
using namespace Testing;
using namespace testing;

// The record stands between the data and the text: Save fills it from the data, and only then does
// ToJson have something to write.
std::string SavedText(StoryData& data) {
    StorySaveData record(data);
    record.Save();
    return JsonText(record.ToJson());
}

// The other way round: Populate fills the record from the text, and Load passes it on to the data.
StoryData LoadedFrom(std::string_view text) {
    StoryData data;
    StorySaveData record(data);
    record.Populate(JsonReader::Parse(text));
    record.Load();
    return data;
}

TEST(StorySaveData, WritesWhatHasAFormAndReadsItBack) {
    // $void takes the value of a variable that was never set and $huge that of 1 / 0. Neither has
    // a form in the save, so each is left out with a warning.
    StoryEngine engine({}, ParseStory(R"(
:: Start
(set: $votes to 5)(set: $void to $unset)(set: $huge to 1 / 0)(set: $won to true)(set: $name to "$Noor")[[Pier]]
:: Pier
Gulls.)"));
    StoryData data;
    // Data without a snapshot is saved as standing at "Start".
    EXPECT_EQ(SavedText(data), R"({"passage_id":{"value":"Start"},"variables":{},"background_id":""})");

    // Takes the snapshot that the first choice would lead to: the passage is "Pier", with the
    // variables set in "Start".
    data.CurrentSnapshot = engine.Lookahead(PlayToChoices(engine).at(0));
    data.BackgroundId = "harbour";
    data.Paid.Add({{"Pier"}, "command", 2});
    // The "#" in the name is also the sign between the parts of a saved price, so "#Bay
    // #3#command#1" must still be read as "Bay #3", "command" and 1.
    data.Paid.Add({{"Bay #3"}, "command", 1});
    const auto text = SavedText(data);
    EXPECT_EQ(text, R"({"passage_id":{"value":"Pier"},"variables":{"$votes":5.0,"$won":true,"$name":"Noor"},)"
                    R"("background_id":"harbour","paid_prices":["#Pier#command#2","#Bay #3#command#1"]})");
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre(HasSubstr("$void"), HasSubstr("$huge")));

    auto loaded = LoadedFrom(text);
    EXPECT_EQ(SavedText(loaded), text);
}

TEST(StorySaveData, SkipsTheVariablesAndThePaidPricesThatItCannotRead) {
    auto data = LoadedFrom(R"({"variables":{"$list":[1],"$whole":3,"bare":1.0,"$none":null},)"
                           R"("paid_prices":["#Pier#command#1","Pier",7,"#Pier#command#0","#Pier##1","##command#1"]})");
    EXPECT_THAT(SavedText(data), HasSubstr(R"("variables":{"$whole":3.0})"));
    EXPECT_THAT(data.Paid.Commands(), ElementsAre(NodeId{{"Pier"}, "command", 1}));
    // One warning for each entry left out: the variables "$list", "bare" and "$none", and the
    // prices "Pier", 7, the one numbered 0, the one without a kind and the one without a passage.
    EXPECT_THAT(TestLog::TakeWarnings(), SizeIs(8));

    // An object in place of the list is passed over as a whole, with a single warning, even though
    // its key would be a good price.
    EXPECT_EQ(LoadedFrom(R"({"paid_prices":{"#Pier#command#1":true}})").Paid, PaidPrices());
    EXPECT_THAT(TestLog::TakeWarnings(), SizeIs(1));
}

TEST(StorySaveData, KeepsWhatAnOlderSaveSaidOfItsPassagesPrices) {
    const auto text = R"({"passage_id":{"value":"Pier"},"variables":{},"background_id":"","prices_paid":true})";
    auto data = LoadedFrom(text);
    EXPECT_EQ(data.Paid.WholePassage(), PassageId{"Pier"});
    EXPECT_EQ(SavedText(data), text);

    // The older flag speaks of the passage it was saved with, so it is written back while the
    // story stands there and dropped once the snapshot is at another passage.
    data.CurrentSnapshot = StorySnapshot(PassageId{"Bay"});
    EXPECT_THAT(SavedText(data), Not(HasSubstr("prices_paid")));
}

struct StoryStartUp : Test, ManualLoop, ILoaderService, IStoryValidator {
    Task<std::optional<std::string>> LoadAsync(std::string url, std::size_t) override {
        // A url without a text gives no value, which is how "lost" in the config below comes to
        // fail.
        co_return Texts.contains(url) ? std::optional(Texts.at(url)) : std::nullopt;
    }

    StoryValidationResult Validate(const Nodes::Story&) const override { return Findings; }

    std::map<std::string, std::string> Texts{{"content:good", ":: StoryTitle\nGood\n:: Start\nHello."},
                                             {"content:broken", ":: Start\n(nonsense: 1)"},
                                             {"content:headless", ":: Middle\nHello."},
                                             {"content:noisy", ":: Start\nHello.\n:: \x1bM\tnoise\n(nonsense: 1)"}};
    StoryValidationResult Findings;
    StoryData Data;
    StoryConfig Config{"good", {{"good", "content:good"}, {"lost", "content:lost"}}};
    MessageBus Bus;
    StoryInitializationSystem System{Data, Config, *this, *this, Loop, Bus};
};

TEST_F(StoryStartUp, LoadsABuiltInStoryWhateverTheValidatorFinds) {
    // The remote text adds a story but names no current one, so "good" stays current and the
    // broken text is not loaded.
    Config.Populate(R"({"stories":{"other":"content:broken"}})");
    Findings = {.Errors = {"a bad card"}, .Warnings = {"an odd line"}};
    Await(System.InitializeAsync());
    EXPECT_EQ(System.Status(), InitializationStatus::Success);
    EXPECT_EQ(Data.Story->Title, "Good");
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("an odd line"));
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("a bad card"));
}

TEST_F(StoryStartUp, BlocksOnAStoryThatCannotBePlayedAndLogsWhatTheRemoteTextOrStoryWroteEscaped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"current":"sequel"})", "unknown story id: sequel"},
        {R"({"current":"se\nquel\u001b[2J"})", R"(unknown story id: se\nquel\u{001B}[2J)"},
        {R"({"stories":{"se\nquel\u001b[2J":"content:broken"}})", "Error on Start"},
        {R"({"stories":{"se\nquel\u001b[2J":"content:noisy"}})", R"(Error on \u{001B}M\tnoise:)"},
        {R"({"stories":{"se\nquel\u001b[2J":"content:headless"}})", "no passage 'Start'"},
    };
    for (const auto& [remoteText, error] : cases) {
        SCOPED_TRACE(remoteText);
        // The config keeps what earlier cases gave it, so their order counts: the second case
        // makes an id with a line break and an escape sign current, and the three after it only
        // give that id a text.
        Config.Populate(remoteText);
        Await(System.InitializeAsync());
        EXPECT_EQ(System.Status(), InitializationStatus::FailureBlocking);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    // None of the failures may leave a story behind that play could start with.
    EXPECT_EQ(Data.Story, nullptr);
}

TEST_F(StoryStartUp, ARemoteTextThatCannotBeReadInFullChangesNoStory) {
    // "other" is well formed and "odd" is not. Had the config taken over each part as it was read,
    // "other" could remain after the throw.
    EXPECT_THROW(Config.Populate(R"({"stories": {"other": "content:good", "odd": 7}, "current": "other"})"),
                 Engine::JsonError);
    EXPECT_EQ(Config.Current(), "good");
    EXPECT_FALSE(Config.Stories().contains("other"));
}

TEST_F(StoryStartUp, FailsWhenTheTextCannotBeFetched) {
    Config.Populate(R"({"current":"lost"})");
    // A text that never arrives throws and leaves the status at None, whereas one that arrives and
    // cannot be played gives FailureBlocking.
    EXPECT_THROW(Await(System.InitializeAsync()), Base::InvalidOperation);
    EXPECT_EQ(System.Status(), InitializationStatus::None);
}

} // namespace
} // namespace Game
