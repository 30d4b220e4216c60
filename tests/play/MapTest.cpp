/*
 * Checks the text form of a map from its parsing to its play on screen, and the timer screens that
 * open through the same navigation. Outline turns a parsed request into one line, so the parsing
 * cases can compare whole descriptions as text. The screen tests start a story game, open a screen
 * and keep the task it returns while Play drives the game; the task then tells whether the screen
 * is still open, gave a result or was cancelled. ASmallMap needs no game and centres a bare map in
 * a scene.
 */
#include "play/map/Map.h"

#include "engine/ui/ScrollView.h"
#include "play/map/MapData.h"
#include "play/map/MapObject.h"
#include "play/map/MapScreen.h"
#include "play/timers/ITimerService.h"
#include "play/timers/TimerScreen.h"
#include "shell/navigation/INavigationService.h"
#include "support/SceneHarness.h"
#include "support/StoryGame.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestLog::TakeErrors;

// Each object is written as its id, the appear animations in the first brackets, the transition
// animations in the second, and then its option. A "-" stands for no start cutscene, which keeps
// that apart from one with an empty name.
std::string Outline(const MapRequestData& request) {
    auto text = fmt::format("{}>>{}", request.StartCutscene.value_or("-"), request.StartMap);
    for (const auto& [mapId, map] : request.Maps) {
        text += " ~" + mapId;
        for (const auto& [id, object] : map.Objects) {
            text += fmt::format(" {}[{}][{}] {}", id, fmt::join(object.AppearAnimations, ","),
                                fmt::join(object.TransitionAnimations, ","), object.TransitionOption.ToString());
        }
    }
    return text;
}

TEST(MapDescription, TakesWhatFitsTheFormAndPassesOverTheRest) {
    // Some outcomes are easy to miss. The "@" before an appear animation is dropped and the one
    // before a transition animation is kept: "well@fog>@splash" gives [fog][@splash]. With a blank
    // after it, "@fade" is lost on "elm", where a line break follows, and kept on "ash", which
    // ends the text. "gate>walk>>" leads to a cutscene with an empty name, which is not the same
    // as NoneTransition. A "~" after ">>" leads to a map, other text to a cutscene.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "->>"},
        {"  intro>>forest extra\n~town", "intro>>forest"},
        {">>a\n~a\n~b \n", "->>a ~a ~b"},
        {"~a\ngate@@glow>>~town", "->> ~a gate[@glow][] MapTransition { MapId = town }"},
        {"~a\nwell@fog>@splash>>deep", "->> ~a well[fog][@splash] GameplayTransition { Cutscene = deep }"},
        {"~a\ndoor>walk\ngate>walk>>",
         "->> ~a door[][] NoneTransition { } gate[][walk] GameplayTransition { Cutscene =  }"},
        {"~a\ntree oak\nelm@fade \nash@fade ", "->> ~a elm[][] NoneTransition { } ash[fade][] NoneTransition { }"},
        {"~a\r\nsign\r\ndoor>>x\r\ngate>>~\r\n",
         "->> ~a door[][] NoneTransition { } gate[][] GameplayTransition { Cutscene = ~ }"},
    };
    for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(MapRequestData::Parse(text)), outline) << text;

    // Text that does not fit is passed over, but a map named twice, or an object named twice in
    // one map, throws.
    for (const auto* twice : {"intro>>~a\n~a\n", "~a\nx\nx"}) {
        EXPECT_THROW(MapRequestData::Parse(twice), std::invalid_argument) << twice;
    }
}

TEST(MapDescription, WarnsOfEachLineThatNamesNoPlaceAndOfTheEndOfALineThatItLeavesOut) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"~a\ngate>@blink>>~b\nsign\n\n  \n", {}},
        {"~a\nmarsh>@blink>flight:a note>>",
         {"The map passes over '>flight:a note>>' at the end of the line 'marsh>@blink>flight:a note>>'."}},
        {"~a\ndoor>walk\ntree oak",
         {"The map passes over '>walk' at the end of the line 'door>walk'.",
          "The map passes over the line 'tree oak': it names no place."}},
    };
    for (const auto& [text, warnings] : cases) {
        MapRequestData::Parse(text);
        // Taking the warnings empties the log; otherwise a case would also see those of the cases
        // before it.
        EXPECT_EQ(Testing::TestLog::TakeWarnings(), warnings) << text;
    }
}

struct OverTheStory : testing::Test, Testing::StoryGame {
    // The story has a single passage, so a later "see Begin." in a test waits for the stage to
    // come back.
    OverTheStory() : StoryGame(":: Start\nBegin.") { Play("see Begin."); }

    INavigationService& Navigation() { return Services().Resolve<INavigationService>(); }

    // Not a coroutine: the text is parsed before the task exists, so a description that cannot be
    // parsed throws here and not from the result.
    Task<MapResultData> OpenMap(std::string_view description) {
        return Navigation().OpenAsync<MapScreen, MapRequestData, MapResultData>(MapRequestData::Parse(description));
    }
};

using Maps = OverTheStory;

TEST_F(Maps, ASelectionGivesItsIdAndRemembersWhatWasRevealedButNotWhatHides) {
    auto opening = OpenMap(">>capital\n~capital\npalace\nmoon\nharbour>>\ngate>hide>>~capital");
    Play("see Road to the island\ntap @palace\nwait 2");
    // The palace leads nowhere, so the tap on it must not end the selection.
    EXPECT_FALSE(opening.IsDone());
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), Contains("Map object with ID moon not found in map capital"));

    Play("tap @harbour\nsee Begin.");
    EXPECT_EQ(std::move(opening).Result().SelectedId, "harbour");
    // The moon is remembered although the map has no such object. The gate is left out because its
    // transition animation is "hide".
    EXPECT_THAT(Services().Resolve<MapData>().RevealedObjects["capital"], ElementsAre("harbour", "moon", "palace"));
}

TEST_F(Maps, AMissingMapIsLoggedAndClosesTheScreen) {
    // The first text describes a map that the config lacks; the second starts on a map that the
    // text itself does not describe.
    for (const auto* description : {">>moon\n~moon\n", ">>moon\n~capital\n"}) {
        auto opening = OpenMap(description);
        Play("wait 1\nsee Begin.");
        EXPECT_THROW(std::move(opening).Result(), OperationCanceled);
    }
    // A third way to a missing map: the screen opens well, and a tap on the gate leads there. Each
    // of the three openings logs one error.
    const auto opening = OpenMap(">>capital\n~capital\ngate>>~moon");
    Play("tap @gate\nsee Begin.");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Map with id moon not found in MapConfig", HasSubstr("moon"), HasSubstr("moon")));
}

TEST_F(Maps, LeavingInTheMiddleOfASelectionEndsTheWaitWithoutAResult) {
    auto opening = OpenMap(">>capital\n~capital\ngate>@blink>>");
    // The tap starts the gate's "@blink", and "back" comes while the selection still waits for it.
    Play("wait 1\ntap @gate");
    Player().Click("back");
    Play("see Begin.");
    EXPECT_THROW(std::move(opening).Result(), OperationCanceled);
}

TEST_F(Maps, AnArrowPulsesAboutItsRestingScaleHoweverOftenItIsRestarted) {
    const auto opening = OpenMap(">>capital\n~capital\ngate>>");
    Play("wait 2");
    auto& gate = *Player().FindNode("gate");
    // A restart can find the arrow in mid-pulse. If it took the scale of that moment for the
    // resting one, the middle of the pulse would move away from 1.
    for (int again = 0; again < 3; ++again) gate.Find<MapObject>()->SetSelectable(true);
    Play("wait 1");
    EXPECT_NEAR(gate.FindChild("Arrow")->Scale.x, 1, 0.01);
}

TEST_F(Maps, LetTheGameRestOnceNothingMovesOnThemAndOnceTheyAreLeft) {
    const auto resting = [&] { return Player().Root().Loop().IdleTime() != Seconds::zero(); };
    // A place that leads nowhere has no arrow to bob.
    const auto still = OpenMap(">>capital\n~capital\ngate");
    Play("see Road to the island\nwait 2");
    EXPECT_TRUE(resting());

    Player().Click("back");
    const auto bobbing = OpenMap(">>capital\n~capital\ngate>>");
    Play("wait 2");
    EXPECT_FALSE(resting());
    Player().Click("back");
    Play("see Begin.\nwait 1");
    EXPECT_TRUE(resting());
}

TEST_F(Maps, AMapThatScrollsCentresOnEachPlaceAndCannotBePulledFarPastItsEdge) {
    const auto opening = OpenMap(">>island\n~island\ncapital");
    Play("see The capital");
    // The place comes to rest in the middle of a view of 1080 by 1920 units, hence 540 and 960.
    EXPECT_NEAR(Player().FindNode("capital")->WorldPosition().x, 540, 1);
    EXPECT_NEAR(Player().FindNode("capital")->WorldPosition().y, 960, 1);

    Play("wait 3");
    // The finger travels 4950 units to the right, yet the left edge of the content must stop
    // between 19.5 and 60.5.
    Player().Swipe({50, 900}, {5000, 900}, 1s);
    EXPECT_NEAR(Top()->FindInChildren<ScrollView>()->Content().WorldBounds().Min.x, 40, 20.5);
}

// A map that is narrower or shorter than its view on one axis.
struct ASmallMap : testing::Test, Testing::SceneHarness {
    // The place is measured down from the upper left corner, while y grows upwards in the scene,
    // so its sign is turned.
    Vec2 CornerAfterCentringOn(Vec2 placeFromUpperLeft) {
        auto& place =
            Content.AddChild("place").Pin(Anchor::TopLeft, {10, 10}, {placeFromUpperLeft.x, -placeFromUpperLeft.y});
        // Puts the middle of the place, not a corner, at the given point.
        place.Pivot = Anchor::Center;
        Await(Map.CenterOn(place));
        return Content.WorldBounds().Min;
    }

    Node& View = Root().AddChild("map").Stretch();
    Node& Content = View.AddChild("Content").Center({2400, 1000});
    Game::Map& Map = View.Add<Game::Map>(Game::Map::Parts{Content});
};

TEST_F(ASmallMap, RestsOnTheLowerEdgeOfItsViewWhereverItCentres) {
    // Centring wants the corner at 540 - x, held between 1080 - 2400 = -1320 and 0. So x = 300
    // asks for 240 and gets 0, x = 1200 gets -660, and x = 2300 asks for -1760 and gets -1320. The
    // content is 1000 high in a taller view, so y stays 0.
    const std::pair<Vec2, Vec2> cases[] = {
        {{300, 100}, {0, 0}},
        {{1200, 500}, {-660, 0}},
        {{2300, 900}, {-1320, 0}},
    };
    for (const auto& [place, corner] : cases) {
        const auto reached = CornerAfterCentringOn(place);
        EXPECT_NEAR(reached.x, corner.x, 0.5) << place.x;
        EXPECT_NEAR(reached.y, corner.y, 0.5) << place.y;
    }
}

struct TimerScreens : OverTheStory {
    Task<> Open(const std::string& id) { return Navigation().OpenAsync<TimerScreen, TimerId>({id}); }
    void StartTimer(const std::string& id, int seconds) {
        Services().Resolve<ITimerService>().GetOrCreate({id}, std::chrono::seconds(seconds));
    }
};

TEST_F(TimerScreens, CountDownAndCloseWhenTheirOwnTimerEnds) {
    StartTimer("short", 5);
    StartTimer("long", 70);
    const auto earlier = Open("short");
    Play("tap @back\nsee Begin.");
    const auto later = Open("long");
    Play("see 0:01:01\nsee 0:00:10");
    // About 60 s have gone by, so "short" is long over. Its screen was left by hand, so its end
    // must neither close the open screen nor notify.
    EXPECT_THAT(Testing::TestLog::TakeInfos(), testing::Not(Contains(HasSubstr("New Events"))));

    // The notification stays at the end that the timer had when the screen opened.
    Services().Resolve<ITimerService>().Update({"long"}, std::chrono::seconds(5));
    // The update adds to what is left: 10 s and 5 s make 0:00:15.
    Play("see 0:00:15\nsee Begin.");
    EXPECT_TRUE(later.IsDone());
    EXPECT_THAT(Testing::TestLog::TakeInfos(), Contains(HasSubstr("New Events are waiting you...")));
}

TEST_F(TimerScreens, CloseAtOnceForAnUnknownTimer) {
    const auto opening = Open("ghost");
    Play("wait 1");
    EXPECT_TRUE(opening.IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre("TimerId is not present:'TimerId { Value = ghost }'"));
}

} // namespace
} // namespace Game
