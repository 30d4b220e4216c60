// The script player itself: what its steps wait for, and what a failed step says.

#include "base/Unicode.h"
#include "support/Playthrough.h"
#include "support/TestLog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

namespace Testing {
namespace {

using namespace std::literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::filesystem::path Stories = std::filesystem::path(CORVANTIS_PLAYTHROUGHS_FOLDER) / "stories";

class ScriptPlayer : public testing::Test {
protected:
    void SetStoryFile(const std::string& file) const { Content.SetStory(ReadFile(Stories / file)); }

    /// What the first failed step said, or nothing when the script played to its end.
    std::optional<std::string> FailureOf(std::string_view script, PlaythroughOptions options = {}) {
        // Each call makes a new player on the same game, so a second script goes on from the
        // screen where the first one ended. Game must have been set before.
        std::ostringstream transcript;
        try {
            Playthrough(*Game, transcript, std::move(options)).Play(script);
        } catch (const std::exception& error) {
            return error.what();
        }
        return std::nullopt;
    }

    /// The controls that a failure lists, as the script would write them.
    static std::vector<std::string> ControlsIn(const std::string& failure) {
        constexpr std::string_view Heading = "Taking taps: ";
        const auto start = failure.find(Heading);
        if (start == std::string::npos) return {};
        std::vector<std::string> controls;
        std::string_view rest = std::string_view(failure).substr(start + Heading.size());
        // Cuts the list at each bar: "The auditor | @menu" gives "The auditor" and "@menu". After
        // the last control no bar is found, so the whole rest is taken and then emptied, which
        // ends the loop. The list is taken to run to the end of the failure.
        for (auto bar = rest.find(" | "); !rest.empty(); bar = rest.find(" | ")) {
            controls.emplace_back(rest.substr(0, bar));
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 3);
        }
        return controls;
    }

    ContentCopy Content;
    TempFolder Data;
    // Optional, because the story has to be in Content before a game starts. Declared last, so
    // that it is destroyed first, while both folders still exist.
    std::optional<GameHarness> Game;
};

TEST_F(ScriptPlayer, SwipesOnlyOnceTheCardsOrHeroesHaveSettled) {
    const std::pair<std::string, std::string> cases[] = {
        {"cards.txt", "tap @agree\ntap The auditor\nswipe left\nsee Florian Gault\nabsent Tamsin Reed"},
        {"cards.txt", "tap @agree\ntap The banker\nswipe right\nsee Tamsin Reed\nabsent Florian Gault"},
        {"selector.txt", "tap @agree\nswipe left\nswipe right\nswipe left\ntap @choose\nsee Who are you?"},
    };
    for (const auto& [story, script] : cases) {
        SCOPED_TRACE(script);
        SetStoryFile(story);
        // Ends the game of the previous case and starts a new one, which is why each script begins
        // with @agree again.
        Game.emplace(GameOptions{.Content = Content.Path()});
        EXPECT_EQ(FailureOf(script), std::nullopt);
    }
}

TEST_F(ScriptPlayer, SeesATextOnlyOnceItsScreenHasSettled) {
    SetStoryFile("cards.txt");
    Game.emplace(GameOptions{.Content = Content.Path()});
    // The card screen fades in, and its texts are readable long before it is opaque.
    ASSERT_EQ(FailureOf("tap @agree\ntap The auditor\nsee Tamsin Reed"), std::nullopt);
    // Read straight after the script, with no frame in between, so the waiting must have been done
    // by the "see" step itself.
    EXPECT_EQ(Game->Top()->EffectiveTraits().Opacity, 1);
}

TEST_F(ScriptPlayer, TapsAPlaceOnlyOnceTheMapIsStill) {
    SetStoryFile("crossing.txt");
    Game.emplace(GameOptions{.Content = Content.Path()});
    // On the island the pier shows while the map still moves on to the places after it; it leads back to the menu.
    EXPECT_EQ(FailureOf("tap @agree\ntap @menu\ntap @map\ntap @gate\ntap @ferry\nsee A smaller majority."),
              std::nullopt);
}

TEST_F(ScriptPlayer, ListsTheControlsThatTakeTapsAsAScriptWritesThem) {
    SetStoryFile("cards.txt");
    Game.emplace(GameOptions{.Content = Content.Path()});
    // No control has this text, so the step fails and its message lists those that could have been
    // tapped.
    const auto failure = FailureOf("tap @agree\ntap The bookkeeper");
    ASSERT_TRUE(failure);
    const auto controls = ControlsIn(*failure);
    EXPECT_THAT(controls, Contains("The auditor"));
    EXPECT_THAT(controls, Contains("@menu"));
    // A control named by its id is listed with the @ that a script needs, and not without it.
    EXPECT_THAT(controls, Not(Contains("menu")));
}

TEST_F(ScriptPlayer, SeesTheBandThatSaysThatProgressCannotBeSaved) {
    Content.SetStory(":: Start\nFirst words.\n[[Onward->Second]]\n\n:: Second\nSecond words.");
    // A data folder that is a file fails every write.
    Game.emplace(GameOptions{.Content = Content.Path(), .Data = Data.Write("data", "not a folder")});
    EXPECT_EQ(FailureOf("tap @agree\nsee can't be saved\ntap Onward\nsee can't be saved"), std::nullopt);
    // Ends the game before the errors are taken, so that those logged while it closes are among
    // them.
    Game.reset();
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("Not a directory")));
}

TEST_F(ScriptPlayer, KeepsTheWholeTextOfAFailureThatShowsAControlCharacter) {
    // The sv suffix keeps the length of the literal. As a plain literal it would end at the zero
    // character, and the story would stop after "Before".
    Content.SetStory(":: Start\nBefore\0after.\n[[Onward->Start]]"sv);
    Game.emplace(GameOptions{.Content = Content.Path()});
    const auto failure = FailureOf("tap @agree\nsee Before\nsee Nowhere\0 at all"sv);
    ASSERT_TRUE(failure);
    // The zero has to be written out as an escape: FailureOf builds its result from what(), a C
    // string, which would end at a raw zero and lose the rest, the list of controls included.
    EXPECT_THAT(*failure, HasSubstr("Nowhere\\u{0000} at all"));
    EXPECT_THAT(*failure, HasSubstr("Before\\u{0000}after."));
    EXPECT_THAT(*failure, HasSubstr("Taking taps: "));
}

/// The shipped interface's words, with a long name for the palace on the map.
std::string LongPlaceName(std::string words) {
    constexpr std::string_view Short = R"("place_palace": "Palace")";
    // If the shipped words no longer hold this exact entry, find returns npos and replace throws,
    // so the test fails instead of running with the short name.
    return words.replace(words.find(Short), Short.size(),
                         R"("place_palace": "Summer Palace of the Northern Breakwaters and Tidal Archives")");
}

/// Each text of the story, written as long as an author may, in its place.
struct LongText {
    // Both views own nothing, so the texts behind them must outlive the cases. The cases below
    // fill the fields by position, and their order matters.
    std::string_view Story;
    std::string_view Script;
    std::string Language = "en";
    int Width = 540;
    int Height = 960;
};

TEST_F(ScriptPlayer, FindsThatEveryTextOfAStoryFitsAtAnyLength) {
    // The Spanish name is longer than the English one, 74 characters against 61, so a translation
    // can overflow where the source text fits.
    constexpr std::string_view SpanishSpeaker = R"(:: Start
Superintendent of the Northern Breakwaters and Tidal Archives:: The tide tables are late again.
[[Read them->Start]]

:: LocalizationTable
id,en,es
#Start#speaker#1,Superintendent of the Northern Breakwaters and Tidal Archives,Superintendente de los Rompeolas del Norte y de los Archivos de las Mareas
#Start#text#1,The tide tables are late again.,Las tablas de las mareas llegan tarde otra vez.
#Start#link#1,Read them,Leerlas
)";
    // Kept in a variable of its own, because the cases hold views into it.
    const auto longTexts = ReadFile(Stories / "long-texts.txt");
    const LongText cases[] = {
        {longTexts, "tap @agree\ntap Meet the superintendent\nsee tide tables"},
        {longTexts, "tap @agree\ntap Meet the superintendent\nsee tide tables", "en", 1080, 1920},
        {SpanishSpeaker, "tap @agree\nsee llegan tarde", "es"},
        {longTexts, "tap @agree\ntap Open the box\nsee sandbags shall"},
        {longTexts, "tap @agree\ntap Hire an archivist for the tidal records\ntap The auditor\nsee Audited"},
        {longTexts, "tap @agree\ntap Go to the archive\ntap Pay the clerks of the tidal archive (2 diamonds)"},
        {longTexts, "tap @agree\ntap @menu\ntap @map\nsee Breakwaters"},
    };
    for (const auto& [story, script, language, width, height] : cases) {
        SCOPED_TRACE(script);
        Content.SetStory(story);
        // Reads the shipped file each time and not the copy: after the first round the copy holds
        // the long name, and the short one would not be found in it.
        Content.Write("locales/en.json", LongPlaceName(ReadFile(ContentFolder() / "locales/en.json")));
        Game.emplace(GameOptions{.Content = Content.Path(), .Language = language, .Width = width, .Height = height});
        EXPECT_EQ(FailureOf(script, {.CheckLayout = true}), std::nullopt);
    }
}

TEST_F(ScriptPlayer, NamesEachTextThatDoesNotFitAndTheScreenItIsOn) {
    // A single word of 300 letters offers no space to break at, so it is too wide for its line.
    const std::string name(300, 'W');
    Content.SetStory(fmt::format(":: Start\n{}:: Hello.\n[[Onward->Start]]", name));
    Game.emplace(GameOptions{.Content = Content.Path()});
    const auto failure = FailureOf("tap @agree\nsee Hello.", {.CheckLayout = true});
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure, HasSubstr("line 2: see Hello.: A text does not fit.\nHud: 'WWW"));
    EXPECT_THAT(*failure, HasSubstr("' is cut"));
    // Goes on in the same game, with the same long name on the screen; without CheckLayout it is
    // no failure.
    EXPECT_EQ(FailureOf("tap Onward"), std::nullopt) << "Without the check, it plays on.";
}

} // namespace
} // namespace Testing
