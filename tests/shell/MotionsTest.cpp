/*
 * Steps scene time by hand and reads the values that animations leave at chosen moments, for
 * screen fades, scales and slides, the curtain and the image crossfade. Pass moves time by a fixed
 * span and Await runs a task to its end, so a check after a short Pass sees a motion half done.
 */
#include "engine/assets/Locales.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DiskFileSystem.h"
#include "shell/Curtain.h"
#include "shell/extensions/ImageCrossfade.h"
#include "shell/screens/ScreenAnimation.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;

// Subject is declared before Group because members are initialised in that order and Group is
// added to Subject.
struct ShellMotions : testing::Test, Testing::SceneHarness {
    Node& Subject = Root().AddChild("Subject");
    CanvasGroup& Group = Subject.Add<CanvasGroup>();
};

TEST_F(ShellMotions, OnlyTheFirstFadeInStartsFromNothingButEveryScaleInDoes) {
    auto& both = Subject.Add<SequenceScreenAnimation>(std::vector<ScreenAnimation*>{
        &Subject.Add<FadeScreenAnimation>(Group), &Subject.Add<ScaleScreenAnimation>(Subject)});
    // Each alpha is the one expected right after the start: 0 in the first round, 1 in the second,
    // when the group keeps what the first round left. The scale starts from 0 both times.
    for (const float alpha : {0.f, 1.f}) {
        auto appearing = both.AppearAsync({});
        EXPECT_EQ(Group.Alpha(), alpha);
        EXPECT_EQ(Subject.Scale.x, 0);
        Pass(0.55s);
        EXPECT_TRUE(appearing.IsDone());
        EXPECT_EQ(Subject.Scale.x, 1);
    }
    Await(both.DisappearAsync({}));
    EXPECT_EQ(Group.Alpha() + Subject.Scale.x, 0);
}

TEST_F(ShellMotions, ASlideLeavesTheWayItCame) {
    using enum SlideScreenAnimation::Direction;
    // The vector is the panel's starting AnchorMin. Up begins at (0, -1), one full canvas off, and
    // leaving ends with AnchorMax at (1, 0), which is the same place.
    for (const auto& [direction, outside] :
         {std::pair{Up, Vec2(0, -1)}, {Down, Vec2(0, 1)}, {Left, Vec2(1, 0)}, {Right, Vec2(-1, 0)}}) {
        auto& panel = Root().AddChild("Panel");
        auto& slide = panel.Add<SlideScreenAnimation>(panel, direction);
        auto appearing = slide.AppearAsync({});
        EXPECT_EQ(panel.AnchorMin, outside);
        Await(std::move(appearing));
        EXPECT_EQ(panel.WorldBounds(), Stage.Canvas());
        Await(slide.DisappearAsync({}));
        EXPECT_EQ(panel.AnchorMax, outside + 1.f);
    }
    auto& astray = Subject.Add<SlideScreenAnimation>(Subject, SlideScreenAnimation::Direction{7});
    EXPECT_THROW(Await(astray.AppearAsync({})), std::out_of_range);
}

TEST_F(ShellMotions, TheCurtainsLaterMotionsReplaceItsEarlierOnes) {
    auto& bar = Subject.AddChild("Loader").Add<Panel>(Colors::White);
    auto& failure = Subject.AddChild("Failure");
    DiskFileSystem files;
    const Locales locales(files, {}, {});
    auto& message = failure.Add<LocalizedText>(failure.Add<Text>(TextStyle{}, Colors::White), locales, "UI");
    auto& curtain = Subject.Add<Curtain>(Curtain::Parts{Group, Subject.AddChild("Background"), bar.Owner(), bar,
                                                        failure, message, failure.Add<Button>()});

    auto creeping = curtain.ApplyProgress(0.6f, 12s);
    Await(curtain.ApplyProgress(1));
    EXPECT_THROW(Await(std::move(creeping)), OperationCanceled);
    // Gives the replaced motion time to show itself: were it still creeping towards 0.6, the bar
    // would no longer read 1.
    Pass(1s);
    EXPECT_EQ(bar.FillAmount(), 1);

    curtain.Forget(curtain.Hide(true));
    Pass(0.25s);
    EXPECT_NEAR(Group.Alpha(), 0.5, 0.05);
    // Interrupts the hide halfway. The second that follows would finish that hide if it were still
    // alive, leaving the node inactive.
    EXPECT_TRUE(curtain.Show(false, false).IsDone());
    Pass(1s);
    EXPECT_TRUE(Subject.IsActive());
    EXPECT_EQ(Group.Alpha(), 1);
    EXPECT_FALSE(bar.Owner().IsActive());

    Await(curtain.Hide(true));
    EXPECT_FALSE(Subject.IsActive());
}

TEST_F(ShellMotions, ACrossfadeCoversTheOldPictureBeforeItFadesAndLeavesNoChild) {
    const Sprite before("before", {10, 10});
    const Sprite after("after", {10, 10});
    auto& image = Subject.Add<Image>(before);
    const auto start = [&] { return ImageDOCrossfade::BindToCrossfadeImage(Tween(0.f, 1.f, 1s), image, after, 0.5f); };

    const auto canceled = start();
    const auto& cover = *Subject.FindChild("TempCloneChild")->Find<Image>();
    // The cover takes the first half of the one-second tween, so a quarter second brings it to
    // 0.5; at 0.75 seconds it is opaque and the old image is half faded.
    Pass(0.25s);
    EXPECT_NEAR(cover.Alpha(), 0.5, 0.05);
    EXPECT_EQ(image.Alpha(), 1);
    Pass(0.5s);
    EXPECT_EQ(cover.Alpha(), 1);
    canceled.Cancel();
    // Cancelling leaves the picture and its alpha where they were. The next run starts from that
    // half-faded image and must still end opaque.
    EXPECT_NEAR(image.Alpha(), 0.5, 0.1);
    EXPECT_EQ(image.Picture(), before);

    Await(start().Wait());
    EXPECT_EQ(image.Picture(), after);
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_THAT(Subject.Children(), testing::IsEmpty());
}

} // namespace
} // namespace Game
