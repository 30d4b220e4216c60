/*
 * Plays animations and cutscenes on a board built from the content folder and checks how long they
 * run, what they leave in the scene and which names they accept. The fixture's members build on
 * one another from top to bottom: the files feed the catalogue, the catalogue and the languages
 * feed the kit, and the kit's prefabs and the board feed the two services. Lengths are read from
 * the scene's loop.
 */
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "platform/desktop/DiskFileSystem.h"
#include "play/animations/AnimationService.h"
#include "support/ContentFolder.h"
#include "support/SceneHarness.h"
#include "support/TestLog.h"
#include "templates/Kit.h"
#include "templates/stage/EffectTemplates.h"
#include "templates/stage/StageTemplates.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;

struct Effects : testing::Test, Testing::SceneHarness {
    // Shutdown runs while the services, the board and the files below still exist: members are
    // destroyed after this body, and the harness after them.
    ~Effects() override { Shutdown(); }

    // Counts from the call, so for a play that is already under way it gives only what remains.
    Seconds LengthOf(Task<> play) {
        const auto start = Loop().Time();
        Await(std::move(play));
        return Loop().Time() - start;
    }

    DiskFileSystem Files;
    ContentCatalogue Catalogue{Files, Testing::ContentFolder()};
    Locales Languages{Files, Testing::ContentFolder(), {}};
    Kit Pieces{Catalogue, Languages};
    BoardConfig Board = BuildBoard(Root(), Pieces);
    AnimationConfig Prefabs = MakeAnimationConfig(Pieces);
    AnimationService Animations{Prefabs, Board};
    CutsceneService Cutscenes{MakeCutsceneConfig(Pieces), Board};
};

TEST_F(Effects, PlaysThatOverlapGetACopyEachAndEveryCopyIsGivenBack) {
    const CancellationTokenSource source;
    auto canceled = Animations.PlayAsync("raven", source.Token());
    // One after the other the two plays would take about 2 s; 1 s shows that they overlap.
    EXPECT_NEAR(LengthOf(WhenAll(Animations.PlayAsync("confetti"), Animations.PlayAsync("confetti"))).count(), 1, 0.15);
    source.Cancel();
    EXPECT_THROW(Await(std::move(canceled)), OperationCanceled);
    EXPECT_NEAR(LengthOf(Animations.PlayAsync("raven")).count(), 2.2, 0.1);

    const auto copies = Board.AnimationsParent.Children();
    // Four plays but three copies, one raven and two confetti: the last raven used the copy that
    // the canceled play had given back.
    EXPECT_EQ(copies.size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(copies, &Node::IsActive));
}

TEST_F(Effects, ASkipStillsASkeletonButDoesNotShortenItsCutscene) {
    auto flight = Cutscenes.PlayAsync("flight");
    Pass(1s);
    Click("skip");
    const auto still = Stage.Draw();
    Pass(0.5s);
    EXPECT_EQ(Stage.Draw(), still);
    // 1.5 s are over, 1 s before the skip and 0.5 s after it, so 1.4 s of 2.9 s remain. A skip
    // that shortened the cutscene would leave less.
    EXPECT_NEAR(LengthOf(std::move(flight)).count(), 2.6 + 0.3 - 1.5, 0.1);
    EXPECT_FALSE(Board.SkipCutscenesButton.Owner().IsActive());
}

TEST_F(Effects, ACancelledCutsceneIsPutAwayAndOneThatCannotBeSkippedOffersNoButton) {
    const CancellationTokenSource source;
    Loop().Forget(Cutscenes.PlayAsync("voyage", source.Token()));
    Pass(1s);
    EXPECT_FALSE(Board.SkipCutscenesButton.Owner().IsActive());
    EXPECT_THAT(Stage.Draw(), testing::Not(testing::IsEmpty()));
    source.Cancel();
    // Nothing passes between the cancel and this look, so the stage has to be empty at once.
    EXPECT_THAT(Stage.Draw(), testing::IsEmpty());
}

TEST_F(Effects, NamesMustBeKnownAndUnique) {
    // Case counts: "voyage" plays above, while "Voyage" is logged and gives a task that is already
    // done.
    EXPECT_TRUE(Cutscenes.PlayAsync("Voyage").IsDone());
    EXPECT_THAT(Testing::TestLog::TakeErrors(), testing::ElementsAre("Cutscene Voyage not found"));

    const auto cutscene = MakeCutsceneConfig(Pieces).CutscenePrefabs().front();
    EXPECT_THROW(CutsceneService(CutsceneConfig({cutscene, cutscene}), Board), std::invalid_argument);
    // Built outside the EXPECT_THROW: the config takes the same prefab twice, and it is the
    // service that refuses it.
    AnimationConfig twice({Prefabs.AnimationPrefabs().front(), Prefabs.AnimationPrefabs().front()});
    EXPECT_THROW(AnimationService(twice, Board), std::invalid_argument);
}

} // namespace
} // namespace Game
