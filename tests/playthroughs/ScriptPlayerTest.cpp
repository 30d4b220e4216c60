// The script player itself: what its steps wait for, and what a failed step says.

#include "base/Unicode.h"
#include "support/Playthrough.h"
#include "support/TestLog.h"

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
    std::optional<std::string> FailureOf(std::string_view script) {
        std::ostringstream transcript;
        try {
            Playthrough(*Game, transcript).Play(script);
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
        for (auto bar = rest.find(" | "); !rest.empty(); bar = rest.find(" | ")) {
            controls.emplace_back(rest.substr(0, bar));
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 3);
        }
        return controls;
    }

    ContentCopy Content;
    TempFolder Data;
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
        Game.emplace(GameOptions{.Content = Content.Path()});
        EXPECT_EQ(FailureOf(script), std::nullopt);
    }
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
    const auto failure = FailureOf("tap @agree\ntap The bookkeeper");
    ASSERT_TRUE(failure);
    const auto controls = ControlsIn(*failure);
    EXPECT_THAT(controls, Contains("The auditor"));
    EXPECT_THAT(controls, Contains("@menu"));
    EXPECT_THAT(controls, Not(Contains("menu")));
}

TEST_F(ScriptPlayer, SeesTheBandThatSaysThatProgressCannotBeSaved) {
    Content.SetStory(":: Start\nFirst words.\n[[Onward->Second]]\n\n:: Second\nSecond words.");
    // A data folder that is a file fails every write.
    Game.emplace(GameOptions{.Content = Content.Path(), .Data = Data.Write("data", "not a folder")});
    EXPECT_EQ(FailureOf("tap @agree\nsee can't be saved\ntap Onward\nsee can't be saved"), std::nullopt);
    Game.reset();
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr("Not a directory")));
}

TEST_F(ScriptPlayer, KeepsTheWholeTextOfAFailureThatShowsAControlCharacter) {
    Content.SetStory(":: Start\nBefore\0after.\n[[Onward->Start]]"sv);
    Game.emplace(GameOptions{.Content = Content.Path()});
    const auto failure = FailureOf("tap @agree\nsee Before\nsee Nowhere\0 at all"sv);
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure, HasSubstr("Nowhere\\u{0000} at all"));
    EXPECT_THAT(*failure, HasSubstr("Before\\u{0000}after."));
    EXPECT_THAT(*failure, HasSubstr("Taking taps: "));
}

} // namespace
} // namespace Testing
