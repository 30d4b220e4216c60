/*
 * Plays motions against a target whose clock the test moves, and checks the bound Value and the
 * text in Ending. Tween describes a motion, Play or Replace starts it, and ticks of the loop carry
 * it on until it completes or is cancelled. The easing curves are checked on their own as plain
 * functions.
 */
#include "engine/tween/Tween.h"

#include "support/ManualClock.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Tweens : testing::Test, Testing::ManualLoop {
    // Has what Play asks of an owner: the loop that drives the motion and a token that tells when
    // the owner is destroyed.
    struct Target {
        FrameLoop& Frames;
        CancellationTokenSource Destroyed;

        FrameLoop& Loop() const { return Frames; }
        CancellationToken DestroyedToken() const { return Destroyed.Token(); }
    } Owner{Loop};

    // Starts outside the ranges used below, so a motion that did not set its first value would be
    // noticed.
    float Value = -1;
    std::string Ending;

    // Both endings append to the same text, so an action that ran twice, or both of them, would
    // show.
    Motion Move(float from, float to, Seconds duration) {
        return Tween(from, to, duration)
            .Bind([this](float value) { Value = value; })
            .OnComplete([this] { Ending += "completed"; })
            .OnCancel([this] { Ending += "canceled"; });
    }

    float ValueAfter(Seconds time) {
        Clock.Advance(time);
        Loop.Tick();
        return Value;
    }
};

TEST(Ease, CurvesHaveTheirUsualShapes) {
    // At a quarter, InQuad gives 0.25 x 0.25 = 0.0625 and OutQuad gives 1 - 0.75 x 0.75 = 0.4375.
    // InBack is negative because it first moves back behind the start.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},     {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},    {Ease::InCubic, 0.0156f},
        {Ease::OutCubic, 0.5781f}, {Ease::OutQuart, 0.6836f}, {Ease::InOutQuart, 0.0313f}, {Ease::InOutSine, 0.1464f},
        {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f},  {Ease::SmoothStep, 0.1563f},
    };
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4);
    // InOutQuart has a separate formula for its second half, which the quarter does not reach.
    EXPECT_NEAR(Evaluate(Ease::InOutQuart, 0.75f), 0.9687f, 1e-4);
}

TEST_F(Tweens, StartAtOnceAndEndExactly) {
    const auto motion = Move(0.1f, 0.7f, 0.5s).Play(Owner);
    // Set by Play itself, before the loop has ticked.
    EXPECT_EQ(Value, 0.1f);
    EXPECT_FLOAT_EQ(ValueAfter(0.25s), 0.4f);
    Await(motion.Wait());
    // Compared exactly: the end value must be met without a rounding error.
    EXPECT_EQ(Value, 0.7f);
    EXPECT_EQ(Ending, "completed");
    EXPECT_FALSE(motion.IsActive());
}

TEST_F(Tweens, ReplacingCancelsTheOldMotionAndItsWaiter) {
    MotionHandle slot;
    auto waiter = slot.Replace(Owner, Move(0, 1, 1s)).Wait();
    slot.Replace(Owner, Move(5, 6, 0.5s));
    // The old motion is cancelled during Replace, without a tick.
    EXPECT_EQ(Ending, "canceled");
    EXPECT_THROW(Await(std::move(waiter)), OperationCanceled);
    Pass(2s);
    EXPECT_EQ(Value, 6);
}

TEST_F(Tweens, ATokenCancelsWithTheActionAndADestroyedTargetWithout) {
    const CancellationTokenSource source;
    // No handle is kept, and the motion plays on regardless until its token ends it.
    Move(0, 1, 1s).CanceledBy(source.Token()).Play(Owner);
    const auto orphan = Move(0, 1, 1s).Play(Owner);
    source.Cancel();
    Owner.Destroyed.Cancel();
    EXPECT_THROW(Await(orphan.Wait()), OperationCanceled);
    EXPECT_EQ(ValueAfter(0.25s), 0);
    // One "canceled" for two ended motions: the token runs the action, the destroyed target does
    // not.
    EXPECT_EQ(Ending, "canceled");
}

TEST_F(Tweens, AYoyoComesBack) {
    Move(0, 4, 0.5s).WithLoops(2, LoopType::Yoyo).Play(Owner);
    // Each step of 0.125 s is a quarter of a pass, so it moves the value by 1. Two passes take
    // eight steps, and the ninth shows that the motion has stopped.
    for (const float expected : {1, 2, 3, 4, 3, 2, 1, 0, 0}) EXPECT_FLOAT_EQ(ValueAfter(0.125s), expected);
    EXPECT_EQ(Ending, "completed");
}

TEST_F(Tweens, SequencesRunInTurnAndGroupsLastAsLongAsTheirLongest) {
    float other = 0;
    const auto steps = Motion::Sequence({Move(0, -100, 0.25s), Move(-100, 0, 0.5s)});
    const auto group =
        Motion::Together({steps, Tween(0.f, 1.f, 0.25s).Bind([&](float value) { other = value; })}).Play(Owner);
    EXPECT_NEAR(ValueAfter(0.125s), -50, 1e-3);
    // 0.375 s in all: the first part took 0.25 s, and the rest is a quarter of the second, so -100
    // + 25 = -75. The time beyond a part's end is carried into the next.
    EXPECT_NEAR(ValueAfter(0.25s), -75, 1e-3);
    EXPECT_EQ(other, 1);
    Await(group.Wait());
    EXPECT_EQ(Value, 0);
}

} // namespace
} // namespace Engine
