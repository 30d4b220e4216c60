/*
 * Plays short stories in the whole game and checks what the player meets: text and choices,
 * portraits and backgrounds, prices and timers, and what remains after a restart or a relaunch. A
 * test writes its story in place, drives the game with lines of commands and then reads the
 * screen, the device, the services or the log. Tests that change the content or the save file
 * start a GameHarness on a copy of the content instead of a StoryGame. Two tests measure processor
 * time and one the heap; they judge one run against another and skip themselves where the measure
 * means little.
 */
#include "base/Unicode.h"
#include "common/localization/ILocalizationService.h"
#include "engine/async/FrameLoop.h"
#include "engine/ui/BlurEffect.h"
#include "engine/ui/Image.h"
#include "play/hud/ChoiceButton.h"
#include "play/hud/StorySection.h"
#include "play/stage/BackgroundView.h"
#include "play/stage/CharacterView.h"
#include "play/states/RestartState.h"
#include "play/story/StoryData.h"
#include "play/timers/ITimerService.h"
#include "play/wallet/WalletData.h"
#include "play/wallet/WalletService.h"
#include "support/ContentCopy.h"
#include "support/HeapInUse.h"
#include "support/ProcessorTime.h"
#include "support/StoryGame.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace Game {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Testing::StoryGame;
using Testing::TestLog::TakeErrors;

// Writes each picture as its key, the middle of its width in whole units and its alpha. Pictures
// off the screen are left out, and one caught in mid-fade fails a comparison with "alpha 1".
std::vector<std::string> PortraitsOnStage(const StoryGame& game) {
    std::vector<std::string> portraits;
    for (const auto* image : game.Find<CharacterView>().Owner().FindAllInChildren<Image>()) {
        if (!game.Player().IsOnScreen(image->Owner())) continue;
        portraits.push_back(fmt::format("{} at {:.0f}, alpha {}", image->Picture().Key(),
                                        image->Owner().WorldBounds().Center().x, image->Alpha()));
    }
    return portraits;
}

TEST(StoryLoop, ATapOnThePanelSkipsTheTypingOfThatPassageOnly) {
    const std::string slow(600, 'z');
    // The command in the middle splits the text in two, and one tap has to finish both parts.
    StoryGame game(fmt::format(":: Start\nOne {0} (set: $x to 1)two {0}\n[[On->Start]]", slow));
    game.Play("tap @Panel\nwait 1");
    EXPECT_TRUE(game.Shows("two"));
    // The choice leads back to the same passage, this time without a tap on the panel. "One" must
    // still be missing, so the skip did not carry over.
    game.Play("tap On\nwait 3\nabsent One");
    // Two taps, but just one vibration.
    EXPECT_THAT(game.Device().Vibrations, ElementsAre(10ms));
}

TEST(StoryLoop, APassageTallerThanTheScreenKeepsItsChoicesInReachAndLeavesOutASixth) {
    std::string story = ":: Start\n";
    for (int line = 0; line < 40; ++line) story += "A line of a very long speech.\n";
    for (int link = 1; link <= 6; ++link) story += fmt::format("[[Way {}->End]]\n", link);
    StoryGame game(story + "\n:: End\nThe end.");

    game.Play("see Way 5\nwait 1\nabsent Way 6");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("#Start#link#6")));

    // The first swipe moves the choices out of sight; the second goes the other way and must bring
    // them back within reach of a tap.
    game.Player().Swipe({540, 1600}, {540, 100}, 1s);
    game.Play("wait 2\nabsent Way 5");
    game.Player().Swipe({540, 100}, {540, 1700});
    game.Play("tap Way 5\nsee The end.");
}

TEST(StoryLoop, ManyChoicesLeftOutOfAPassageAreLoggedInOneLine) {
    std::string story = ":: Start\nA crowd of ways.\n";
    for (int link = 1; link <= 10'000; ++link) story += fmt::format("[[Way {}->Start]]", link);
    StoryGame game(story);
    game.Play("see Way 5\nabsent Way 6");
    // Of 10,000 choices five are shown and the sixth is named, which leaves 9994 to count. A line
    // for each would fill the log with 9995 errors.
    EXPECT_THAT(TakeErrors(), ElementsAre("Choice '#Start#link#6' and 9994 more are left out: a passage can show at "
                                          "most 5."));
}

TEST(StoryLoop, APassageTooLongForAPhoneIsCutWithOneWarningAndStillOffersItsChoices) {
    std::string prose;
    while (prose.size() < StorySection::LongestText * 3 / 2) prose += "Gulls argued on the quay. ";
    // Each half is at least one and a half times the limit, with a command between them, so the
    // limit has to hold for the passage as a whole and not for each piece of its text.
    StoryGame game(":: Start\n" + prose + "(set: $x to 1)" + prose + "\n[[On->End]]\n\n:: End\nThe end.");

    game.Play("tap @Panel\nsee On");
    EXPECT_EQ(Base::CharacterCount(game.Player().FindTextContaining("Gulls")->Content()), StorySection::LongestText);
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), Contains(HasSubstr("Passage 'Start' is cut")).Times(1));

    // The passage is still on screen when the language changes, and its text must come out at the
    // same length again.
    game.Services().Resolve<Corvantis::Common::ILocalizationService>().ChangeLocale({"es"});
    game.Play("wait 1");
    EXPECT_EQ(Base::CharacterCount(game.Player().FindTextContaining("Gulls")->Content()), StorySection::LongestText);
    game.Play("tap On\nsee The end.");
    // The first warnings were taken above, so this looks only at what came after them: the change
    // of language must not warn of the same cut again.
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), Contains(HasSubstr("is cut")).Times(0));
}

TEST(StoryLoop, NothingNeedsAFrameWhileAPassageWaitsForAChoiceButTypingAndMotionDo) {
    StoryGame game(":: Start\nA few words to type.\n[[On->Next]]\n\n:: Next\nA few more words.\n[[Again->Start]]");
    const auto& loop = game.Services().Resolve<FrameLoop>();
    // An idle time of zero means that the loop wants its next frame at once.
    const auto needsFrames = [&] { return loop.IdleTime() == Seconds::zero(); };
    EXPECT_TRUE(needsFrames());

    game.Play("see On\nwait 2");
    EXPECT_FALSE(needsFrames());
    game.Player().Click("On");
    // Asked right after the click, before any more play: the loop must already know that there is
    // something to do.
    EXPECT_TRUE(needsFrames());
    game.Play("see Again\nwait 2");
    EXPECT_FALSE(needsFrames());
}

// The name plate shows one name at a time, however many speakers a passage has; loading alone may take 60 bytes a byte.
TEST(StoryLoop, APassageOfManySpeakersHoldsNoMoreThanItsStoryWhileItIsShown) {
    using Testing::HeapInUse;
    if (HeapInUse() == 0) GTEST_SKIP() << "This heap tells nothing of its use.";
    const auto heldWhileShown = [](const std::string& story) {
        // Held as floating point because the difference may be negative, which an unsigned count
        // could not express.
        const auto before = static_cast<double>(HeapInUse());
        StoryGame game(story);
        game.Play("see Q");
        // The game is destroyed only after this value has been worked out, so it covers what the
        // game holds with the passage on screen.
        return static_cast<double>(HeapInUse()) - before;
    };
    // What a game with a tiny story holds is taken off below, so the limit applies to what the
    // length of the story adds: about 36 MB for 600,000 bytes.
    const double oneSpeaker = heldWhileShown(":: Start\nQ::\n");
    // The second shape opens a bracket before each speaker and never closes one.
    for (const std::string_view shape : {"Q::", "[Q::bbbbbbbbbb"}) {
        std::string story = ":: Start\n";
        while (story.size() < 600'000) story += shape;
        EXPECT_LE(heldWhileShown(story) - oneSpeaker, 60.0 * static_cast<double>(story.size())) << shape;
    }
}

TEST(StoryLoop, AChoiceTakesTheLayoutOfItsTargetsTagLetterForLetter) {
    StoryGame game(":: Start\n[[Last->A]][[Loud->B]]\n\n:: A [ending]\nA\n\n:: B [Ending]\nB");
    game.Play("see Loud");
    // Goes from the label up to its parent and looks for a picture below that; a choice without an
    // icon gives an empty key.
    const auto iconBeside = [&](std::string_view label) {
        const auto* icon = game.Player().FindText(label)->Owner().Parent()->FindInChildren<Image>();
        return icon ? icon->Picture().Key() : "";
    };
    // Only the tag in small letters brings the star: "ending" on A does, "Ending" on B does not.
    EXPECT_EQ(iconBeside("Last"), "icon_star");
    EXPECT_EQ(iconBeside("Loud"), "");
}

TEST(StoryLoop, OnlyTheLastPortraitAskedForRemainsAndStandsInItsPlace) {
    // The places left, center and right have their middles at 390, 540 and 690. Names and places
    // are read without regard to case, and an unknown place counts as left. In the third case the
    // same picture is asked for twice in a row and stays at 390, although the second command says
    // right. In the fifth, text stands between the commands and the picture differs, so the new
    // one goes to 690.
    const std::pair<std::string, std::string> cases[] = {
        {R"((character: "Odile", "LEFT"))", "odile at 390, alpha 1"},
        {R"((character: "bram", "upstairs"))", "bram at 390, alpha 1"},
        {R"((character: "odile", "left")(character: "odile", "right"))", "odile at 390, alpha 1"},
        {R"((character: "odile", "left")(character: "odile_smile", "left"))", "odile_smile at 390, alpha 1"},
        {R"((character: "odile", "left")Hello.(character: "odile_stern", "right"))", "odile_stern at 690, alpha 1"},
        {R"((character: "odile", "left")Hi.(character: "bram", "right")(character: "crane", "center"))",
         "crane at 540, alpha 1"},
    };
    for (const auto& [commands, expected] : cases) {
        StoryGame game(":: Start\n" + commands + "Done.");
        game.Play("see Done.\nwait 2");
        EXPECT_THAT(PortraitsOnStage(game), ElementsAre(expected)) << commands;
    }
}

TEST(StoryLoop, ANewBackgroundClearsTheStageAndIsThereAfterARelaunch) {
    StoryGame game(R"(:: Start
(background: "office")(character: "odile", "left")In.
[[Out->Harbour]]

:: Harbour
(background: "harbour")Outside.
[[Stay->Lost]]

:: Lost
(background: "atlantis")(character: "nobody", "left")(animation: "Confetti")(animation: $any)Still here.)");
    const auto picture = [&] { return game.Find<BackgroundView>().Owner().Find<Image>()->Picture().Key(); };
    EXPECT_EQ(picture(), "office");

    game.Play("tap Out\nsee Outside.");
    // The new passage has a background but no character, so it is the background that must have
    // sent the portrait away.
    EXPECT_THAT(PortraitsOnStage(game), testing::IsEmpty());
    EXPECT_FALSE(game.Find<BlurEffect>().IsEnabled());
    EXPECT_EQ(game.Find<BackgroundView>().Owner().AnchoredPosition.x, 0);

    game.Play("relaunch\nsee Outside.\ntap Stay\nsee Still here.");
    // "atlantis" does not exist, so the picture stays as it was, and the passage still runs on to
    // its text.
    EXPECT_EQ(picture(), "harbour");
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), Contains("Sprite not found: atlantis, maybe it is in variables?"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Sprite not found: nobody", "missing animation 'Confetti'", HasSubstr("not a literal")));
}

TEST(StoryLoop, APictureOfTheCatalogueThatCannotBeReadIsLoggedWithTheReason) {
    const Testing::TempFolder outside;
    Testing::ContentCopy content;
    auto catalogue = nlohmann::json::parse(content.Read("catalogue.json"));
    catalogue.update({{"out", "art/out.svg"}, {"pipe", "art/pipe.svg"}});
    content.Write("catalogue.json", catalogue.dump());
    // The name lies in the content folder but the file it leads to lies outside, so a look at the
    // name alone would not tell.
    std::filesystem::create_symlink(outside.Write("out.svg", R"(<svg width="9" height="9"></svg>)"),
                                    content.Path() / "art/out.svg");
    // Opening a pipe to read waits for a writer, and none ever comes. A game that simply opened
    // the picture would hang here instead of logging.
    ASSERT_EQ(::mkfifo((content.Path() / "art/pipe.svg").c_str(), 0600), 0);
    content.SetStory(":: Start\n(background: \"pipe\")Pipe.\n[[On->Out]]\n:: Out\n(background: \"out\")"
                     "(character: \"pipe\", \"left\")(character: \"out\", \"right\")Out.");

    Testing::GameHarness game({.Content = content.Path()});
    // A GameHarness on new data begins with the terms, so the test has to agree to them before the
    // story starts.
    Testing::Play(game, "tap @agree\ntap On\nsee Out.");
    // The same two pictures are asked for as backgrounds and as characters: a background that
    // fails is a warning, a character that fails is an error.
    EXPECT_THAT(Testing::TestLog::TakeWarnings(),
                IsSupersetOf({AllOf(HasSubstr("Sprite not found: 'pipe'"), HasSubstr("is not a regular file")),
                              AllOf(HasSubstr("Sprite not found: 'out'"), HasSubstr("is no file inside"))}));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Sprite not found: 'pipe'"), HasSubstr("is not a regular file")),
                            AllOf(HasSubstr("Sprite not found: 'out'"), HasSubstr("is no file inside"))));
}

TEST(StoryLoop, ABackgroundChangedBelowTheLastLinkDoesNotTakeTheChoicesAway) {
    StoryGame game(R"(:: Start
(background: "office")In.[[Out->Harbour]]And later.(background: "harbour")

:: Harbour
Outside.)");
    // The 10 s leave time for the text and the background after the link; "Out" must still be
    // there to tap.
    game.Play("wait 10\nsee In.\ntap Out\nsee Outside.");
}

TEST(StoryLoop, ARestartLeavesNothingOfThePassageAndEmptiesOnlyMoneyIfSoSet) {
    StoryGame game(
        ":: Start\nBegin.\n[[On->Talk]][(set: $money to 7)]\n\n:: Talk\n(character: \"crane\", \"right\")Crane:: " +
        std::string(900, 'z') + "\n[[Agree->Start]]");
    game.Services().Resolve<RestartConfig>().ClearPremiumResourcesOnRestart = true;
    // The wallet starts with 100 and the choice brings 7, hence 107.
    game.Play("tap On\nsee 107\ntap @restart\ntap @confirm\nwait 20");

    // The whole screen is compared, so any text left over from "Talk" would fail. The money is
    // down to 0 while the 10 diamonds remain.
    EXPECT_THAT(game.Texts(), testing::UnorderedElementsAre("Begin.\n", "On", "0%", "0", "10"));
    EXPECT_THAT(PortraitsOnStage(game), testing::IsEmpty());
    EXPECT_EQ(game.Find<BlurEffect>().Intensity(), 0);
    // The events must stand in this order, and "Talk" must belong to the restart itself, since the
    // pattern may not run past a closing brace to find it.
    EXPECT_THAT(Engine::DiskFileSystem().Read(game.Device().Folder / "analytics.jsonl"),
                testing::ContainsRegex("story_start.*chapter_completion.*story_restart[^}]*Talk"));
}

TEST(StoryLoop, AChoiceRemovesFinishedTimersAndTheReviewIsAskedForAtItsPassage) {
    StoryGame game(":: Start\n[[On->Dawn]][(timer: 3600)]\n\n:: Dawn\nLight.");
    auto& timers = game.Services().Resolve<ITimerService>();
    // A timer of minus one second is over from the start, so the test has no need to wait for it.
    timers.GetOrCreate({"over"}, std::chrono::seconds(-1));
    timers.GetOrCreate({"running"}, std::chrono::hours(1));
    EXPECT_FALSE(game.Services().Resolve<StoryData>().ReviewRequested);

    game.Play("tap On\nsee Light.");
    EXPECT_FALSE(timers.Has({"over"}));
    EXPECT_TRUE(timers.Has({"running"}));
    EXPECT_TRUE(game.Services().Resolve<StoryData>().ReviewRequested);
}

// However many timers have finished, the next choice ends each in the same few steps.
TEST(StoryLoopTiming, AChoiceEndsFourTimesTheFinishedTimersInAtMostSixTimesTheTime) {
    if (!Testing::IsOptimised) GTEST_SKIP() << "Times mean little without optimisation.";
    const auto secondsToChoose = [](int finished) {
        return Testing::MeanProcessorSeconds([&] {
            StoryGame game(":: Start\n[[On->Dawn]]\n\n:: Dawn\nLight.");
            auto& timers = game.Services().Resolve<ITimerService>();
            for (int timer = 0; timer < finished; ++timer)
                timers.GetOrCreate({fmt::format("#Start#command#{}", timer)}, std::chrono::seconds(-1));
            // Only the choice is timed; the game and its timers are ready before the measure
            // begins.
            return Testing::ProcessorTimeOf([&] { game.Play("tap On\nsee Light."); });
        });
    };
    const double fewer = secondsToChoose(2'000);
    // Four times the timers take about 4 times as long if each costs the same, and about 16 times
    // if each is searched for among all the others. The limit of 6 lies between, with room for
    // noise.
    EXPECT_LT(secondsToChoose(8'000), 6 * fewer);
}

TEST(StoryLoop, APassagesOwnPricesAreChargedOnEveryVisitButNotAgainByARelaunch) {
    StoryGame game(":: Start\n(price: \"money\", 10)(price: \"money\", 5)Toll.\n[[Again->Start]]");
    // From 100 the first visit takes 10 and 5, which leaves 85. The relaunch returns to the same
    // visit and takes nothing; the choice begins a new visit and takes 15 again, which leaves 70.
    game.Play("see Again\nsee 85\nrelaunch\nsee Again\nsee 85\ntap Again\nwait 3\nsee 70");
}

TEST(StoryLoop, ARelaunchChargesOnlyThePricesOfItsPassageThatWereNotChargedYet) {
    // Keeps the third case typing after its 1 s of play, so the game quits with the 10 charged and
    // the 5 still to come. The relaunch must then take the 5 alone: 100 - 10 - 5 = 85.
    const std::string longLine(300, 'z');
    // The wallet starts with 100 money and 10 diamonds. The first case asks for 50 diamonds, which
    // is refused, so the 10 remain at each launch. The second hides its price in a branch, which
    // must be remembered just like one at the top of the passage.
    const struct {
        std::string Toll;
        /// Then the game is quit.
        std::string Arrival;
        CurrencyAmounts Left;
    } cases[] = {
        {"(price: \"money\", 10)(price: \"diamonds\", 50)\nTolled.",
         "see Tolled.",
         {{Currency::Money, 90}, {Currency::Diamonds, 10}}},
        {"(if: true)[(price: \"money\", 10)]\nTolled.",
         "see Tolled.",
         {{Currency::Money, 90}, {Currency::Diamonds, 10}}},
        {"(price: \"money\", 10)\n" + longLine + "\n(price: \"money\", 5)\nTolled.",
         "wait 1",
         {{Currency::Money, 85}, {Currency::Diamonds, 10}}},
    };
    for (const auto& [toll, arrival, left] : cases) {
        SCOPED_TRACE(toll);
        StoryGame game(":: Start\nGate.\n[[In->Toll]]\n\n:: Toll\n" + toll + "\n[[Out->End]]\n\n:: End\nOut.");
        game.Play("tap In\n" + arrival);
        // The second relaunch shows whether a price that the first one charged was itself saved as
        // paid.
        for (int launch = 0; launch < 2; ++launch) {
            game.Play("relaunch\nsee Out");
            EXPECT_EQ(game.Services().Resolve<WalletData>().Amounts(), left);
        }
        game.Play("tap Out\nsee Out.");
        // Leaving the passage settles nothing further: no price is charged late on the way out.
        EXPECT_EQ(game.Services().Resolve<WalletData>().Amounts(), left);
    }
}

TEST(StoryLoop, APriceThatWasRefusedIsAskedForAgainByARelaunch) {
    StoryGame game(":: Start\n(price: \"money\", 150)Toll.\n[[Again->Start]]");
    game.Play("see Again\nsee 100");
    // The refused price took nothing, so the relaunch finds 200 and leaves 200 - 150 = 50.
    game.Services().Resolve<WalletService>().Add(Currency::Money, 100);
    game.Play("relaunch\nsee Again\nsee 50");
}

// Each price is looked up among those paid as it is met. Sets take the same road through the passage and cost the
// same whatever their number, and a busy machine slows both alike.
TEST(StoryLoopTiming, APassageOfManyPricesIsToldInTimeThatGrowsWithTheirNumber) {
    if (!Testing::IsOptimised) GTEST_SKIP() << "Times mean little without optimisation.";
    const auto secondsToTell = [](std::string_view command) {
        std::string story = ":: Start\n";
        for (int i = 0; i < 10'000; ++i) story += command;
        return Testing::MeanProcessorSeconds([&] {
            return Testing::ProcessorTimeOf([&] {
                // Here the start of the game is inside the measure, for both commands alike.
                StoryGame game(story + "\n[[On->End]]\n\n:: End\nOut.");
                game.Play("see On");
            });
        });
    };
    const double sets = secondsToTell("(set: $x to 0)");
    // If each of the 10,000 prices were compared with all those before it, that would make about
    // 50 million comparisons, far more than the work of the sets.
    EXPECT_LT(secondsToTell("(price: \"money\", 0)"), 6 * sets);
}

// Saves of an earlier build said only that every price at the top of the passage had been charged.
TEST(StoryLoop, AnOlderSaveThatCallsThePassagePaidChargesItsBranchesOnly) {
    const Testing::ContentCopy content;
    const Testing::TempFolder data;
    content.SetStory(":: Start\n[[In->Toll]]\n\n:: Toll\n(price: \"money\", 10)(if: true)[(price: \"diamonds\", 2)]\n"
                     "Tolled.\n[[Out->Toll]]");
    Testing::GameHarness game({.Content = content.Path(), .Data = data.Path()});
    Play(game, "tap @agree\ntap In\nsee Tolled.");
    // The file is changed between this quit and the next launch, so no running game can write over
    // the change.
    game.Quit();

    // The ordered form keeps the keys in the order in which the game wrote them.
    auto file = nlohmann::ordered_json::parse(data.Read("save.json"));
    for (auto& [key, text] : file.items()) {
        if (!key.starts_with("Game.Features.Story.Data.StorySaveData")) continue;
        // Each record is a JSON text held as a string inside the JSON file, hence the second parse
        // here and the dump back into a string below.
        auto record = nlohmann::ordered_json::parse(text.get<std::string>());
        record.erase("paid_prices");
        record["prices_paid"] = true;
        text = record.dump();
    }
    data.Write("save.json", file.dump());

    // The first visit leaves 90 money and 8 diamonds. The first relaunch trusts the flag for the
    // money but charges the branch again, 8 - 2 = 6. From then on the branch's price is saved as
    // paid, so the second relaunch changes nothing.
    const CurrencyAmounts left{{Currency::Money, 90}, {Currency::Diamonds, 6}};
    for (int launch = 0; launch < 2; ++launch) {
        game.Relaunch();
        Play(game, "see Out");
        EXPECT_EQ(game.Services().Resolve<WalletData>().Amounts(), left);
    }
}

TEST(StoryLoop, ASaveWhosePassageIsGoneBeginsAnewWithItsWallet) {
    const Testing::ContentCopy content;
    content.SetStory(":: Start\n[[On->Old]][(price: \"money\", 25)]\n\n:: Old\nOld words.");
    Testing::GameHarness game({.Content = content.Path()});
    Play(game, "tap @agree\ntap On\nsee Old words.");

    // The saved passage "Old" no longer exists in this story, so the relaunch has to begin at
    // "Start". The 25 spent on the way to it stay spent, which leaves 75.
    content.SetStory(":: Start\n[[Onward->New]]\n\n:: New\nNew words.");
    Play(game, "relaunch\ntap Onward\nsee New words.\nsee 75");
}

TEST(Terms, TheirPagesOpenInTheBrowserAndAgreeingIsAskedUntilItIsGiven) {
    const Testing::ContentCopy content;
    content.SetStory(":: Start\nBegin.");
    Testing::GameHarness game({.Content = content.Path()});
    // The first relaunch comes before the agreement, so reading the pages must not count as
    // agreeing and "@agree" must still be there. After the second the story opens without asking.
    Play(game, "tap @terms\ntap @privacy\nrelaunch\ntap @agree\nsee Begin.\nrelaunch\nsee Begin.");
    EXPECT_THAT(game.Device().OpenedUrls, ElementsAre("https://example.com/terms", "https://example.com/privacy"));
}

} // namespace
} // namespace Game
