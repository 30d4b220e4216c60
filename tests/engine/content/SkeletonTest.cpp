/*
 * Plays skeleton animations and clips, and reads the outcome from what the stage draws or from the
 * values that a clip hands out. The Skeletons fixture builds one skeleton from the text in Bird
 * and puts its graphic and its animation on the same node. Some tests let the harness's time pass,
 * while others call Advance on the state for exact steps. The fault test changes one piece of Bird
 * at a time and expects reading to fail.
 */
#include "engine/json/JsonReader.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/ClipPlayer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// No picture is loaded: any key yields a sprite of 20 by 10 under that key, so faults in picture
// keys do not show here. The name bird.json is just a label for the reader.
std::shared_ptr<const SkeletonData> ReadSkeleton(std::string_view text) {
    return std::make_shared<const SkeletonData>(SkeletonData::Read(
        JsonReader::Parse(text, "bird.json"), [](std::string_view key) { return Sprite(std::string(key), {20, 10}); }));
}

// The body stands at (0, 100) and is turned by 90 degrees, so the shoulder's x of 50 points
// upwards and the wing rests at (0, 150). The flap lasts 9 seconds although its curve takes one,
// which leaves the curve time to repeat.
constexpr std::string_view Bird = R"({
    "bones": [{"name": "body", "y": 100, "rotation": 90}, {"name": "shoulder", "parent": "body", "x": 50}],
    "slots": [{"name": "wing", "bone": "shoulder", "picture": "feathers", "pivotX": 0, "opacity": 0.5}],
    "animations": {
        "fly": {"bones": {"body": {"x": [[0, 0], [2, 200]]}}, "slots": {"wing": {"opacity": [[0, 1]]}}},
        "flap": {"duration": 9, "bones": {"body": {"x": {"repeat": [[0, 0], [1, 100, "InQuad"]]}}}}}})";

class Skeletons : public testing::Test, public Testing::SceneHarness {
protected:
    DrawCommand Wing() { return Stage.Draw().at(0); }
    // Subtracts the holder's place, so that the expected values are in the skeleton's own
    // coordinates.
    Vec2 WingPosition() { return Wing().ToCanvas.Origin - Holder.WorldPosition(); }
    float WingAlpha() { return std::get<PictureShape>(Wing().Shape).Tint.A; }

    // The order of these members matters: the graphic is added to the holder and the animation is
    // built on the graphic.
    Node& Holder = Stage.Root().AddChild("Bird");
    SkeletonGraphic& Look = Holder.Add<SkeletonGraphic>(ReadSkeleton(Bird));
    AnimationState& State = Holder.Add<SkeletonAnimation>(Look).State();
};

TEST_F(Skeletons, ASlotFollowsItsChainOfBonesAndFadesWithTheGraphic) {
    Look.SetAlpha(0.5f);
    EXPECT_NEAR(WingPosition().x, 0, 0.01);
    EXPECT_NEAR(WingPosition().y, 150, 0.01);
    EXPECT_EQ(Wing().Area, (Rect{{0, -5}, {20, 5}}));
    // The slot's opacity of 0.5 times the graphic's alpha of 0.5.
    EXPECT_EQ(WingAlpha(), 0.25f);
}

TEST_F(Skeletons, AnAnimationCompletesOnceAndHoldsItsLastPose) {
    const auto entry = State.SetAnimation(0, "fly", false);
    int completions = 0;
    const auto subscription = entry->Completed().Subscribe([&] { ++completions; });
    EXPECT_EQ(entry->Duration(), 2s);

    Time.Pass(1s);
    EXPECT_NEAR(WingPosition().x, 100, 2);
    EXPECT_FALSE(entry->IsComplete());

    // Five seconds have passed by now, well beyond the two of the animation, so a second
    // completion or a restart would show here.
    Time.Pass(4s);
    EXPECT_NEAR(WingPosition().x, 200, 0.01);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(completions, 1);
}

TEST_F(Skeletons, ALoopRunsUntilItsTrackIsClearedAndTheSetupPoseCanBeRestored) {
    const auto entry = State.SetAnimation(0, "fly", true);
    int completions = 0;
    const auto subscription = entry->Completed().Subscribe([&] { ++completions; });
    // The first step passes the end at 2s and the next the one at 4s, which makes two completions.
    // The loop then stands at 0.5s of its round, where x is 50, and the advance after clearing
    // must not change that.
    State.Advance(2.5s);
    State.Advance(2s);
    State.ClearTrack(0);
    State.Advance(2.25s);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(WingPosition().x, 50, 0.01);

    // Bones and slots are restored separately: the wing returns to its place but keeps the
    // animated opacity of 1 until its slot is reset as well.
    Look.Skeleton().SetBonesToSetupPose();
    EXPECT_NEAR(WingPosition().x, 0, 0.01);
    EXPECT_EQ(WingAlpha(), 1);
    Look.Skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(WingAlpha(), 0.5f);
}

TEST_F(Skeletons, ACompletionHandlerMayStartTheNextAnimationWhoseCurveRepeats) {
    const auto subscription =
        State.SetAnimation(0, "fly", false)->Completed().Subscribe([&] { State.SetAnimation(0, "flap", false); });
    // Ends "fly" exactly, so "flap" starts from zero. After 3.5s its curve is halfway through a
    // repeat, and InQuad makes that 0.5 squared, a quarter of 100.
    State.Advance(2s);
    State.Advance(3.5s);
    EXPECT_NEAR(WingPosition().x, 25, 0.01);
    EXPECT_THAT([&] { State.SetAnimation(0, "Fly", false); }, ThrowsMessage<std::invalid_argument>(HasSubstr("'Fly'")));
}

TEST_F(Skeletons, AFaultInTheFileIsPointedOut) {
    struct Case {
        std::string_view Sound;
        std::string_view Faulty;
        const char* Report;
    };
    // The first text must occur in Bird exactly as written, because replace throws
    // std::out_of_range when find has no position to give. The parent fault makes the shoulder its
    // own parent.
    for (const auto& [sound, faulty, report] : {
             Case{R"("parent": "body")", R"("parent": "shoulder")", "bones[1].parent"},
             Case{R"("bone": "shoulder")", R"("bone": "tail")", "tail"},
             Case{R"({"opacity": [[0, 1]]})", R"({"glow": [[0, 1]]})", "glow"},
             Case{"[[0, 1]]", "[]", "in order of time"},
             Case{"[[0, 1]]", "[[1, 1], [0, 1]]", "in order of time"},
             Case{"[[0, 1]]", "[[0]]", "a time, a value"},
             Case{"InQuad", "Wobbly", "ease"},
         }) {
        const std::string text = std::string(Bird).replace(Bird.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { ReadSkeleton(text); }, ThrowsMessage<JsonError>(HasSubstr(report)));
    }
}

TEST_F(Skeletons, AClipPlaysToItsLastKeyframeAndCanBeStoppedAndPlayedAgain) {
    float x = -1;
    float y = -1;
    auto& player = Holder.Add<ClipPlayer>(Clip{{{{0s, 0}, {1s, 60}}, [&](float value) { x = value; }},
                                               {{{1s, 5}, {2s, 10, Ease::OutQuad}}, [&](float value) { y = value; }}});
    player.Play();
    // Playing applies the first values at once, even to the second curve, whose first keyframe
    // lies at 1s.
    EXPECT_EQ(Vec2(x, y), Vec2(0, 5));
    Time.Pass(500ms);
    player.Stop();
    Time.Pass(1s);
    EXPECT_NEAR(x, 30, 1.5);

    // Starts from the beginning: a clip resumed at 0.5s would have ended before the 1.9s are over.
    player.Play();
    Time.Pass(1.9s);
    EXPECT_TRUE(player.IsPlaying());
    Time.Pass(200ms);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Vec2(x, y), Vec2(60, 10));
}

} // namespace
} // namespace Engine
