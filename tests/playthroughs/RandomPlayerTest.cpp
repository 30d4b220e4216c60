// What the random player tells an author at its end, and the saves it can start from.

#include "support/Monkey.h"
#include "support/Playthrough.h"
#include "support/SaveCopies.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;

// Holds one fault of each kind: the table has no row for the text of "Second", and the first link
// of "Start" leads to a passage that is not there.
constexpr std::string_view Unfinished = R"(:: Start
Hello.
[[Go nowhere->Nowhere]]
[[Go on->Second]]

:: Second
Second.
[[Back->Start]]

:: LocalizationTable
id,en,es
#Start#text#1,Hello.,Hola.
#Start#link#1,Go nowhere,A ninguna parte
#Start#link#2,Go on,Seguir
#Second#link#1,Back,Volver
)";

TEST(RandomPlayer, ListsEachTextShownAsItsKeyAndEachLinkThatLeadsNowhere) {
    const ContentCopy content;
    content.SetStory(Unfinished);
    GameHarness game({.Content = content.Path()});
    Monkey monkey(game, 3);
    monkey.Play(60);

    EXPECT_THAT(monkey.Found().MissingRows, ElementsAre("In 'Second': {#Second#text#1}"));
    EXPECT_THAT(monkey.Found().LinksToNowhere,
                ElementsAre("In 'Start': 'Go nowhere' leads to 'Nowhere', which does not exist"));
}

TEST(RandomPlayer, PlaysOnFromASaveWhosePassageTheStoryLacks) {
    const TempFolder data;
    const ContentCopy content;
    content.SetStory(":: Start\nHi.\n[[Go->Gone]]\n\n:: Gone\nGone.\n[[Back->Start]]");
    {
        // The inner block ends the first game before another opens the same data folder. The last
        // step of the script makes sure that "Gone" is on the screen before the game quits, so
        // that the save names this passage.
        GameHarness game({.Content = content.Path(), .Data = data.Path()});
        Play(game, "tap @agree\ntap Go\nsee Gone.");
        game.Quit();
    }
    content.SetStory(":: Start\nHi.\n[[Stay->Start]]");
    GameHarness game({.Content = content.Path(), .Data = data.Path()});
    const TempFolder shots;
    EXPECT_NO_THROW(Monkey(game, 1, {.Shots = shots.Path()}).Play(20));
    game.Quit();
    // The save that no longer fits the story is not lost: a copy of it is kept beside the new one.
    EXPECT_THAT(SaveCopies(data.Path()), ElementsAre("save.json.1.kept"));
}

} // namespace
} // namespace Testing
