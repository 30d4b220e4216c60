/*
 * Plays a story with a character selector and checks its figures, portraits, arrows and choice on
 * the screen. The fixture's story counts each entry into the men's passage in $walks and prints
 * the count at the end, which lets a test see walks the selector made behind the scenes. Open
 * launches the story and steps into the selector, so the tests start with its screen up.
 */
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/selector/Frame.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class CharacterSelector : public MiniGameFixture {
protected:
    // The order counts: the first link decides which gender is shown on opening.
    static constexpr std::string_view BothGenders = "[[male->Men]]\n[[female->Women]]";
    static constexpr std::string_view ThreeWomen = "[[back->Hero]]\n[[amara->Done]]\n[[ingrid->Done]]\n[[noor->Done]]";

    void Open(std::string_view selector = BothGenders, std::string_view women = ThreeWomen) {
        // Tomas asks for two prices at once and Kenji for none, so one can be refused and the
        // other taken.
        Launch(fmt::format(R"(
:: Start
(set: $walks to 0)
[[Begin->Hero]]

:: Hero [character-selector]
{}

:: Women
{}

:: Men
(set: $walks to $walks + 1)
[[back->Hero]]
[[tomas->Done]][(price: "diamonds", 2)(price: "money", 500)]
[[kenji->Done]]

:: Done
Walked $walks times.
)",
                           selector, women));
        Tap("Begin");
    }

    Carousel& Figures() { return OnScreen<Carousel>(); }
    std::string Centered() { return Figures().PanelAt(Figures().CenteredPanel()).Find<Image>()->Picture().Key(); }
    std::vector<Game::Frame*> Frames() { return App().Top()->FindAllInChildren<Game::Frame>(); }
};

TEST_F(CharacterSelector, OpensOnTheGenderThatComesFirstAndStartsTheOtherAtItsFirstCharacter) {
    Open();
    EXPECT_EQ(Centered(), "tomas");
    // Moves on to Kenji first, so that a position carried over to the women would show as Ingrid,
    // not Amara.
    Tap("next");
    Tap("female");
    EXPECT_EQ(Centered(), "amara");
    // The link back to Hero is no figure, so four links make three panels.
    EXPECT_EQ(Figures().PanelCount(), 3);
    Tap("male");
    EXPECT_EQ(Frames().size(), 2u);
}

TEST_F(CharacterSelector, MovesByItsCentredRowOfPortraitsAndHidesTheArrowThatLeadsNowhere) {
    Open();
    Tap("female");
    // The second of three portraits stands in the middle of the row, so its position shows whether
    // the row is centred.
    EXPECT_NEAR(Frames().at(1)->Owner().WorldPosition().x, 540, 1);
    EXPECT_TRUE(Offers("next") && !Offers("previous"));

    Player().Tap(Frames().at(2)->Owner());
    Player().Pass(1s);
    EXPECT_EQ(Centered(), "noor");
    EXPECT_TRUE(Offers("previous") && !Offers("next"));
    EXPECT_TRUE(Player().IsOnScreen(*Frames().at(2)->Owner().FindChild("Highlight")));
    EXPECT_FALSE(Player().IsOnScreen(*Frames().at(0)->Owner().FindChild("Highlight")));
}

TEST_F(CharacterSelector, LeavesNoTraceOfARefusedCharacter) {
    Open();
    // Tomas is refused twice, then Kenji is taken. A refusal that left its walk behind would push
    // the count past 2, and one that kept part of the price would lower the balance.
    Tap("choose");
    Tap("choose");
    Tap("next");
    Tap("choose");

    App().WaitFor("Walked 2 times.");
    ExpectBalance("10");
}

TEST_F(CharacterSelector, OffersNoChoiceForAGenderWithoutCharacters) {
    Open(BothGenders, "[[back->Hero]]");
    Tap("female");
    EXPECT_FALSE(Offers("choose"));
    Tap("male");
    EXPECT_TRUE(Offers("choose"));
}

TEST_F(CharacterSelector, LeavesTheHudWorkingWhenTheStoryIsFaulty) {
    const struct {
        std::string_view Selector;
        std::string_view Women;
        // In the second case the way back is there but isn't the first link, which is where it is
        // looked for. The third puts the women first, so that Odile's missing portrait is met on
        // opening.
        std::string_view Error;
    } cases[] = {{"[[male->Men]]", ThreeWomen, "has no 'female' link"},
                 {BothGenders, "[[amara->Done]]\n[[back->Hero]]", "does not lead back to 'Hero'"},
                 {"[[female->Women]]\n[[male->Men]]", "[[back->Hero]]\n[[odile->Done]]", "odile_portrait"}};
    for (const auto& [selector, women, error] : cases) {
        Open(selector, women);
        Player().Pass(1s);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(Offers("restart")) << error;
        EXPECT_TRUE(Player().Shows(Unplayable)) << error;
    }
}

} // namespace
} // namespace Testing
