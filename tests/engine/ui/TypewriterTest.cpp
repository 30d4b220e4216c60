/*
 * Checks how text is revealed over time at ten characters a second, and how that can be skipped,
 * reset and resumed. The typewriter watches its text, so setting new content is enough to start
 * it, and the fixture counts how often it reports that it has finished.
 */
#include "engine/ui/Typewriter.h"

#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

struct Typing : testing::Test, Testing::SceneHarness {
    Text& Line = Root().AddChild("Line").Add<Text>(TextStyle{}, Colors::Black);
    Typewriter& Writer = Line.Owner().Add<Typewriter>(Line, 10);
    int Finishes = 0;
    Base::Subscription Counting = Writer.Finished().Subscribe([this] { ++Finishes; });
};

// The text has 11 characters without its tags, with accented letters counting as one each: 5 show
// after 0.55 seconds and all of them after 1.1. The unchanged layout address shows that revealing
// doesn't rebuild the layout.
TEST_F(Typing, ANewTextIsTypedInCharactersWithoutBeingLaidOutAgain) {
    Line.SetContent("<b>¿Sí</b>, señor?");
    const auto* layout = &Line.Layout();
    EXPECT_TRUE(Writer.IsWriting());

    Pass(0.55s);
    EXPECT_EQ(Line.VisibleCharacters(), 5u);
    EXPECT_FALSE(Shows("¿Sí, señor?"));

    Pass(0.6s);
    EXPECT_TRUE(Shows("¿Sí, señor?"));
    EXPECT_FALSE(Writer.IsWriting());
    EXPECT_EQ(Writer.CurrentIndex(), 11u);
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(&Line.Layout(), layout);
}

TEST_F(Typing, WhatANewTextSharesWithTheOldStaysOnShow) {
    // The count is the length of the common beginning: "Ayes" shares three characters with "Aye."
    // and goes on typing from there. Empty text leaves nothing to write.
    const std::pair<const char*, std::size_t> cases[] = {{"Aye. And nay.", 4}, {"Ayes", 3}, {"No.", 0}, {"", 0}};
    for (const auto& [next, shown] : cases) {
        Line.SetContent("Aye.");
        Writer.SkipToEnd();
        Line.SetContent(next);
        EXPECT_EQ(Line.VisibleCharacters(), shown) << next;
        EXPECT_EQ(Writer.IsWriting(), *next != '\0') << next;
    }
}

TEST_F(Typing, ItCanBeSkippedResetAndStartedAgain) {
    Line.SetContent("Forty-one");
    Writer.SkipToEnd();
    // A second skip has nothing left to finish, so it isn't counted.
    Writer.SkipToEnd();
    EXPECT_EQ(Finishes, 1);

    Writer.ResetTo(6);
    Pass(1s);
    EXPECT_EQ(Line.VisibleCharacters(), 6u);

    // Carries on from the sixth character: the remaining three take 0.3 seconds, while the whole
    // text would need 0.9.
    Writer.Start();
    Pass(0.35s);
    EXPECT_TRUE(Shows("Forty-one"));
    EXPECT_EQ(Finishes, 2);
}

TEST_F(Typing, StartedWithNothingToWriteItStillFinishesForThoseWhoThenWait) {
    // An index past the end is held to the text's length, which is 0 here.
    Writer.ResetTo(99);
    Writer.Start();
    // Waiting begins only after Start has returned, so a finish reported inside that call would be
    // missed.
    Await(Writer.Finished().Next());
    EXPECT_EQ(Writer.CurrentIndex(), 0u);
}

} // namespace
