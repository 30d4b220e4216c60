/*
 * Runs coroutine tasks on a frame loop whose clock the test moves by hand, and follows them
 * through Steps. A task runs at once up to its first wait, then goes on from the loop, a
 * completion source or another thread. The helpers note a line when they go on and NoteAfter
 * another when its frame is left, so the lines tell a finished task from one cancelled or
 * destroyed. Await, Pass and Step drive the loop in between.
 */
#include "engine/async/Task.h"

#include "base/ScopeExit.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/RunOnThread.h"
#include "support/ManualClock.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Tasks : testing::Test, Testing::ManualLoop {
    std::vector<std::string> Steps;

    // The "left" line is written however the coroutine ends, the plain one just when the wait
    // succeeded. A normal run gives "slow", "slow left"; a cancelled or destroyed one gives "slow
    // left" alone. The step is taken by value because the frame outlives the call.
    Task<> NoteAfter(Task<> wait, std::string step) {
        const Base::ScopeExit left([&] { Steps.push_back(step + " left"); });
        co_await std::move(wait);
        Steps.push_back(step);
    }

    // The action may destroy this very task. "survived" shows that it still ran on to its next
    // wait, and "resumed" would show that it went on after that.
    Task<> CallNextFrame(std::function<void()> action) {
        co_await Loop.NextFrame();
        action();
        Steps.emplace_back("survived");
        co_await Loop.NextFrame();
        Steps.emplace_back("resumed");
    }

    Task<> FailAfter(Seconds time, std::string message) {
        co_await Loop.Delay(time);
        throw std::runtime_error(message);
    }
};

TEST_F(Tasks, DelayFollowsScaledTimeAndRealDelayDoesNot) {
    // At half speed a scaled second takes two real ones: after 0.95 s neither delay is over, after
    // 1.05 s the real one is, and after 2.05 s both are.
    Loop.SetTimeScale(0.5);
    const auto scaled = Loop.Delay(1s);
    const auto real = Loop.DelayRealTime(1s);

    Pass(0.95s);
    EXPECT_FALSE(real.IsDone());
    Pass(0.1s);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    Pass(1s);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(Tasks, AStallAdvancesScaledTimeOnlyALittle) {
    Clock.Advance(10s);
    Loop.Tick();
    // One frame adds at most MaxDeltaTime to the scaled time, while the real time takes the full
    // ten seconds.
    EXPECT_EQ(Loop.Time(), FrameLoop::MaxDeltaTime);
    EXPECT_EQ(Loop.RealTime(), 10s);
}

TEST_F(Tasks, TheLoopMaySleepUntilItsEarliestDelayButNotWhileSomethingWaitsForAFrame) {
    EXPECT_EQ(Loop.IdleTime(), std::nullopt);
    Loop.SetTimeScale(0.5);
    const auto scaled = Loop.Delay(1s);
    const auto real = Loop.DelayRealTime(3s);
    Step();
    // The scaled delay needs 2 s of real time and one frame of it has passed. It ends before the
    // real delay of 3 s, so it decides how long the loop may sleep.
    EXPECT_NEAR(Loop.IdleTime()->count(), 2 - Testing::ManualClock::FrameTime.count(), 1e-9);
    {
        const auto polling = Loop.WaitUntil([] { return false; });
        EXPECT_EQ(Loop.IdleTime(), 0s);
        const auto nextFrame = CallNextFrame([] {});
        EXPECT_EQ(Loop.IdleTime(), 0s);
    }
    // The tasks that waited for a frame were destroyed with the block, so the loop may sleep
    // again.
    EXPECT_GT(Loop.IdleTime(), 1s);

    Loop.MainThread().Post([] {});
    EXPECT_EQ(Loop.IdleTime(), 0s);
    Step();
    bool busy = true;
    const auto awake = Loop.KeepAwakeWhile([&] { return busy; });
    EXPECT_EQ(Loop.IdleTime(), 0s);
    // The predicate is asked anew with each call of IdleTime, so no tick is needed for the change
    // to show.
    busy = false;
    EXPECT_GT(Loop.IdleTime(), 1s);
}

TEST_F(Tasks, ADelayEndsOnTimeAfterTheLoopSleptUntilItWhileAStallWithMotionStillCountsLittle) {
    const auto slept = Loop.Delay(2s);
    Step();
    Clock.Advance(2s);
    // Nothing but the delay was waiting, so the two seconds count as sleep and in full.
    Loop.Tick();
    EXPECT_TRUE(slept.IsDone());

    const auto stalled = Loop.Delay(2s);
    // A task that polls every frame makes the same jump of two seconds a stall, which is cut to
    // MaxDeltaTime and leaves the delay unfinished.
    const auto moving = Loop.WaitUntil([] { return false; });
    Step();
    Clock.Advance(2s);
    Loop.Tick();
    EXPECT_FALSE(stalled.IsDone());
    EXPECT_EQ(Loop.DeltaTime(), FrameLoop::MaxDeltaTime);
}

TEST_F(Tasks, MailFromAnotherThreadWakesThePlatformUntilTheLoopStops) {
    std::atomic<int> wakes = 0;
    Loop.SetWakeUp([&] { ++wakes; });
    // Joining the thread at once ensures that its post is complete before the count is checked.
    std::jthread([&] { Loop.MainThread().Post([] {}); }).join();
    EXPECT_EQ(wakes, 1);

    Loop.Stop();
    Loop.MainThread().Post([] {});
    EXPECT_EQ(wakes, 1);
    Loop.Reopen();
    Loop.MainThread().Post([] {});
    EXPECT_EQ(wakes, 2);
}

TEST_F(Tasks, OneDestroyedWhileSuspendedUnwindsAndIsNeverResumed) {
    const CompletionSource<> source;
    const CancellationTokenSource cancellation;
    {
        const auto waiting = NoteAfter(source.Wait(cancellation.Token()), "source");
        // Declared last, so destroyed first, which explains the order of the two lines.
        // Cancelling, completing the source and passing time afterwards must not touch the
        // destroyed frames.
        const auto delayed = NoteAfter(Loop.Delay(10ms), "delay");
    }
    cancellation.Cancel();
    source.TrySetResult();
    Pass(1s);
    EXPECT_THAT(Steps, ElementsAre("delay left", "source left"));
}

TEST_F(Tasks, OneThatDestroysItsOwnerRunsToItsNextWaitAndNoFurther) {
    Task<> owner;
    // The inner task clears the owner that is waiting for it, and so destroys itself while it
    // runs. "owner left" comes first because the owner unwinds inside the action.
    owner = NoteAfter(CallNextFrame([&] { owner = {}; }), "owner");
    Pass(1s);
    EXPECT_THAT(Steps, ElementsAre("owner left", "survived"));
}

TEST_F(Tasks, CancellingFromInsideAHandlerStopsAWaiterOfTheSameFrame) {
    const CancellationTokenSource source;
    // Linked twice, and the source in the middle is a temporary that is gone after this statement,
    // yet cancellation must still reach the outer token. The empty token beside it must do no
    // harm.
    const auto linked =
        CancellationTokenSource::Linked({CancellationTokenSource::Linked({source.Token()}).Token(), {}});
    // Started before the victim, so its action cancels the token before the delay, due in the same
    // frame, can resume the victim.
    Loop.Forget(CallNextFrame([&] { source.Cancel(); }));
    Loop.Forget(NoteAfter(Loop.Delay(1ms, linked.Token()), "victim"));
    Step();
    EXPECT_THAT(Steps, ElementsAre("victim left", "survived"));
}

TEST_F(Tasks, RenewingCancelsOldTokensOnly) {
    CancellationTokenSource source;
    const auto old = source.Token();
    source.Renew();
    // Even a delay of zero throws when its token is already cancelled.
    EXPECT_THROW(Await(Loop.Delay(0s, old)), OperationCanceled);
    EXPECT_NO_THROW(Await(Loop.Delay(1s, source.Token())));
}

// Each round adds 1 from a task that is already done and 1 from a wait that suspends, so 500,000
// rounds give 1,000,000. The pointer lets each round wait on whichever source is current by then.
Task<int> CountCompletions(const CompletionSource<int>* current, int rounds) {
    int total = 0;
    for (int round = 0; round < rounds; ++round) total += co_await FromResult(1) + co_await current->Wait();
    co_return total;
}

TEST_F(Tasks, AMillionCompletionsInARowDoNotGrowTheStack) {
    CompletionSource<int> current;
    // The loop below puts a fresh source in place before it completes the old one. Completing
    // resumes the coroutine, which goes straight on to wait on the current source, so the other
    // order would have it wait on the finished one.
    auto counting = CountCompletions(&current, 500'000);
    while (!counting.IsDone()) std::exchange(current, {}).TrySetResult(1);
    EXPECT_EQ(std::move(counting).Result(), 1'000'000);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskBeforeItReportsAFailure) {
    EXPECT_THROW(Await(WhenAll(FailAfter(10ms, "early"), NoteAfter(Loop.Delay(1s), "slow"))), std::runtime_error);
    // The failure comes after 10 ms, but the slow task still runs to its end after a second, and
    // the exception is thrown after that.
    EXPECT_THAT(Steps, ElementsAre("slow", "slow left"));
}

TEST_F(Tasks, WhenAnyNamesTheFirstToEndAndDropsTheRest) {
    // The result is the position counted from zero, so 1 is the plain delay. The slow task is
    // destroyed while it waits and leaves just its "left" line.
    EXPECT_EQ(Await(WhenAny(NoteAfter(Loop.Delay(2s), "slow"), Loop.Delay(1s))), 1u);
    EXPECT_THROW(Await(WhenAny(Loop.Delay(2s), FailAfter(1s, "first"))), std::runtime_error);
    EXPECT_THAT(Steps, ElementsAre("slow left"));
}

TEST_F(Tasks, ATimeoutLeavesTheTaskRunning) {
    // The timeout ends the wait after one second. The task itself goes on and finishes in the two
    // seconds that follow.
    EXPECT_THROW(Await(Loop.Timeout(NoteAfter(Loop.Delay(2s), "late"), 1s)), TimeoutError);
    Pass(2s);
    EXPECT_THAT(Steps, ElementsAre("late", "late left"));
}

TEST_F(Tasks, TheLoopLogsAForgottenFailureButNotACancellation) {
    const CancellationTokenSource source;
    Loop.Forget(FailAfter(10ms, "broken"));
    Loop.Forget(Loop.Delay(1s, source.Token()));
    source.Cancel();
    Pass(1s);
    EXPECT_THAT(Testing::TestLog::TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tasks, WorkOnAnotherThreadReportsBackOnThisOne) {
    // The identifiers differ because the work ran on another thread, while its result and, below,
    // its exception arrive where the task is awaited.
    EXPECT_NE(Await(RunOnThread(&Loop, [](std::stop_token) { return std::this_thread::get_id(); })),
              std::this_thread::get_id());
    EXPECT_THROW(Await(RunOnThread(&Loop, [](std::stop_token) { throw std::range_error("far"); })), std::range_error);
}

TEST_F(Tasks, StoppingTheLoopEndsWorkOnOtherThreads) {
    bool stopped = false;
    Loop.Forget(RunOnThread(&Loop, [&](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        // A plain bool is enough because Stop waits for the worker to end before the test reads
        // it.
        stopped = true;
    }));
    EXPECT_TRUE(Loop.IsWorkingInBackground());
    Loop.Stop();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(Loop.IsWorkingInBackground());
}

} // namespace
} // namespace Engine
