/*
 * Plays small stories in the running game to check how hire and info cards look, take taps, charge
 * and fail. The fixture writes a source passage with two cards, launches it and opens a card by
 * its link; the tests then tap controls and read the screen, the balance and the log. Each card
 * test runs once per kind, and IsHire picks the expectation where the two differ.
 */
#include "engine/ui/Carousel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/cards/CardValue.h"
#include "play/hud/SteppedBar.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;
using Game::CardValue;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The first colon parts label from value, which is why "10:30" stays whole. A score needs a label
// and exactly two numbers: "+3 / 5" gives 3, while "3/x", "3/5/7" and an empty label give none.
// The paragraph is still made then, and text without a colon is merely trimmed.
TEST(CardValueTest, IsAScoreOnlyWithALabelAndTwoWholeNumbers) {
    const struct {
        std::string_view Text;
        std::optional<int> Score;
        std::string_view Paragraph;
    } cases[] = {{" Strength : +3 / 5 ", 3, "<b>Strength:</b> +3 / 5"},
                 {"Strength: 3/x", {}, "<b>Strength:</b> 3/x"},
                 {"Strength: 3/5/7", {}, "<b>Strength:</b> 3/5/7"},
                 {": 3/5", {}, "<b>:</b> 3/5"},
                 {" 3/5 ", {}, "3/5"},
                 {"Opens at: 10:30", {}, "<b>Opens at:</b> 10:30"},
                 {" A= 1\nB= 2\n", {}, "A= 1\nB= 2"}};
    for (const auto& [text, score, paragraph] : cases) {
        EXPECT_EQ(CardValue::Parse(text).Score(), score) << text;
        EXPECT_EQ(CardValue::Parse(text).Paragraph(), paragraph);
    }
}

/// Each test runs for "hire" and for "info".
class Cards : public MiniGameFixture, public testing::WithParamInterface<std::string> {
protected:
    static constexpr std::string_view Fields = R"((set: _image to "card_marsh")(set: _button to "Free"))";
    static constexpr std::string_view Links = "[[back->Start]]\n[[select->Done]]";

    static bool IsHire() { return GetParam() == "hire"; }

    /// A source whose first link is no card, with the cards Anna, which is given, and Ben.
    void PlayCards(std::string_view anna, std::string_view annaTags = "end") {
        // Start is itself the source and carries the kind as its tag. Ben costs 40 money and has a
        // score of his own, so tests can tell his card from Anna's by text, price and bars.
        Launch(fmt::format(R"(
:: Start [{0}]
Pick one.
[[Nobody->Done]]
[[First->Anna]]
[[Second->Ben]]

:: Anna [{0} {1}]
{2}

:: Ben [{0} end]
{3}(set: _skill to "Skill: 2/5")
Ben:: Steady.
[[back->Start]]
[[select->Done]][(price: "money", 40)]

:: Done
All done.

)",
                           GetParam(), annaTags, anna, Fields));
    }

    // Adds the picture, button and links a sound card needs, so a test gives just the lines it is
    // about. Tests of a faulty picture or tag call PlayCards instead.
    void PlayAnna(std::string_view body, std::string_view links = Links) {
        PlayCards(fmt::format("{}\n{}\n{}", Fields, body, links));
    }

    void TapPage(std::size_t page) {
        Player().Tap(OnScreen<Carousel>().PageToggles().at(page)->Owner());
        // Gives the carousel time to come to rest on the page before the test looks at it.
        Player().Pass(1s);
    }
};

TEST_P(Cards, ShowTheirLinesAndValuesAndOnlyHireShowsScoresAsBars) {
    PlayAnna(R"((set: _skill to "Skill: 4/5")(set: _none to "")(set: _age to "Age: 32")(set: $story to "Not data")
Anna:: Quick(if: true)[, and kind.])");
    Tap("First");

    std::vector<int> scores;
    for (const auto* bar : App().Top()->FindAllInChildren<Game::SteppedBar>()) scores.push_back(bar->Value());
    // Ben's "Skill: 2/5" must not add a bar, since Anna's card is the one in view.
    EXPECT_EQ(scores, IsHire() ? std::vector{4} : std::vector<int>{});
    // The empty _none leaves no gap and $story, a story variable, isn't shown. For hire the skill
    // is drawn as a bar and so drops out of the text.
    EXPECT_THAT(Player().WaitForText("Quick").Content(),
                testing::EndsWith(IsHire() ? "Quick, and kind.\n\n<b>Age:</b> 32"
                                           : "Quick, and kind.\n\n<b>Skill:</b> 4/5\n\n<b>Age:</b> 32"));
}

TEST_P(Cards, HaveADotEachAndShowAnotherCardFromTheTopOfItsText) {
    std::string longText = "Anna:: ";
    for (int word = 0; word < 200; ++word) longText += "talk ";
    PlayAnna(longText);
    Tap("First");
    // Two dots for three links: "Nobody" leads to a passage that is no card.
    EXPECT_EQ(App().Top()->FindAllInChildren<Toggle>().size(), 2u);

    auto& details = OnScreen<ScrollView>();
    Player().Swipe(details.Owner(), {0, 300});
    // Makes sure that the text really was scrolled; otherwise the check for the top below would
    // pass without proving anything.
    ASSERT_GT(details.Content().AnchoredPosition.y, 100);
    TapPage(1);
    EXPECT_TRUE(App().Shows("Steady."));
    EXPECT_EQ(details.Content().AnchoredPosition, Vec2(0, 0));
}

TEST_P(Cards, IgnoreTapsWhileComingInAndArePaidForOnceHoweverOftenTapped) {
    PlayAnna("Anna:: Quick.");
    Press("Second");
    // Waits just until the node exists, not until it answers, so that the first tap falls while
    // the card is still coming in.
    Player().WaitUntil([&] { return Player().FindNode("select"); });
    const auto& select = *Player().FindNode("select");
    Player().Tap(select);
    Player().Pass(1s);
    ASSERT_TRUE(App().Shows("Steady."));

    for (int tap = 0; tap < 5; ++tap) Player().Tap(select);
    App().WaitFor("All done.");
    // 100 less Ben's price of 40, taken once for five taps.
    ExpectBalance("60");
}

TEST_P(Cards, AreLeftOnceWhenBackIsFollowedByMoreTaps) {
    PlayAnna("Anna:: Quick.");
    Tap("Second");
    const auto &back = *Player().FindNode("back"), &select = *Player().FindNode("select");
    // The taps follow each other with no time between them. The second "back" must not go back
    // further, and "select" must not buy Ben after the card was left.
    for (const auto* control : {&back, &back, &select}) Player().Tap(*control);

    App().WaitFor("Pick one.");
    ExpectBalance("100");
    Tap("First");
    EXPECT_TRUE(App().Shows("Quick."));
}

TEST_P(Cards, StayOpenForACardWithoutASelectLink) {
    PlayAnna("Anna:: Quick.", "[[back->Start]]");
    // Clears what was logged up to here, as Anna's missing link is meant to be there.
    TestLog::TakeErrors();
    Tap("First");
    Tap("select");
    EXPECT_TRUE(App().Shows("Quick."));

    // Ben's card must still work after the tap on Anna's came to nothing.
    TapPage(1);
    Tap("select");
    App().WaitFor("All done.");
}

TEST_P(Cards, KeepTheTemplatesPictureForOneThatIsMissing) {
    PlayCards(fmt::format("(set: _image to \"lost\")(set: _button to \"Free\")\nAnna:: Quick.\n{}", Links));
    Tap("First");
    EXPECT_THAT(TestLog::TakeWarnings(), Contains(HasSubstr("Failed to load " + GetParam() + " image 'lost': ")));
    EXPECT_TRUE(App().Shows("Quick."));
}

TEST_P(Cards, LeaveOnlyTheHudWorkingWhenTheStoryIsFaulty) {
    // The first card lacks _image, the second leads back to itself, and the third is tagged "End",
    // which is enough to keep it out of the source's cards.
    const struct {
        std::string Anna;
        std::string_view Tags;
        std::string_view Error;
    } cases[] = {{fmt::format("(set: _button to \"Free\")\n{}", Links), "end", "Card 'Anna' does not set _image."},
                 {fmt::format("{}\n[[back->Anna]]", Fields), "end", "Going back comes to 'Anna' twice."},
                 {fmt::format("{}\n{}", Fields, Links), "End",
                  IsHire() ? "Hire card 'Anna' is not in the source hire cards."
                           : "Info card 'Anna' is not in source info card."}};
    for (const auto& [anna, tags, error] : cases) {
        PlayCards(anna, tags);
        // Drops the errors from loading, so that the match below sees just those from opening the
        // card.
        TestLog::TakeErrors();
        Tap("First");
        Player().Pass(1s);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(error)));
        ExpectOnlyTheRestartAndTheMenu();
    }
}

// A name holds what the author wrote, and may steer the terminal that shows the log.
TEST_P(Cards, QuoteTheNamesOfTheStoryInTheirErrorsEscaped) {
    // List, and not Start, is the source here, so the escape character stands in the names of both
    // the source and the card.
    Launch(fmt::format(":: Start\n[[Begin->List\x1b]]\n\n"
                       ":: List\x1b [{0}]\n[[First->An\x1bna]]\n\n"
                       ":: An\x1bna [{0} end]\n(set: _button to \"Free\")\n[[back->List\x1b]]\n[[select->Done]]\n\n"
                       ":: Done\nAll done.",
                       GetParam()));
    TestLog::TakeErrors();
    Tap("Begin");
    Tap("First");
    Player().Pass(1s);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(R"(Card 'An\u{001B}na' does not set _image.)")));
}

// Each entry into Anna adds 1 to $visits. After two entries it is 2, `$visits < 2` fails and List
// no longer offers her link.
TEST_P(Cards, CloseWhenTheyCannotGoOn) {
    // Building the cards walks through Anna, which takes her link off the source passage.
    Launch(fmt::format(R"(
:: Start
(set: $visits to 0)
[[Begin->List]]

:: List [{0}]
(if: $visits < 2)[ [[First->Anna]] ]

:: Anna [{0} end]
{1}(set: $visits to $visits + 1)
Anna:: Quick.
[[back->List]]
)",
                       GetParam(), Fields));
    TestLog::TakeErrors();
    for (const auto* control : {"Begin", "First", "select"}) Tap(control);
    Player().Pass(1s);

    // Contains, not ElementsAre, lets further errors stand beside the expected one.
    EXPECT_THAT(TestLog::TakeErrors(), Contains(HasSubstr(IsHire() ? "Hire preview link for 'Anna' is unavailable."
                                                                   : "Info card 'List' is not in source info card.")));
    ExpectOnlyTheRestartAndTheMenu();
}

// The parameter serves as the test's suffix, so a failure names the kind it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, Cards, testing::Values("hire", "info"), [](const auto& kind) { return kind.param; });

} // namespace
} // namespace Testing
