/*
 * Subscribes to commands, properties and the streams derived from them, emits values by hand and
 * compares what arrived in Seen. Emission is synchronous, so a test can check right after Execute
 * or Set. Streams that depend on time move on when the test advances the manual clock and ticks
 * the loop. The last test leaves the loop aside and has two threads use one message bus.
 */
#include "engine/bus/MessageBus.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Timing.h"
#include "support/ManualClock.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Streams : testing::Test, Testing::ManualLoop {
    std::vector<int> Seen;

    // Appends the source's values to Seen until the returned subscription is released.
    Base::Subscription Record(const Observable<int>& source) {
        return source.Subscribe([this](int value) { Seen.push_back(value); });
    }
};

TEST_F(Streams, APropertyGivesItsValueAtOnceAndThenEachChange) {
    ReactiveProperty<int> property(1);
    auto subscription = Record(property);
    // The first 1 equals the current value and the second 2 repeats the one before, so neither is
    // passed on. The recorded 1 comes from subscribing.
    for (const int value : {1, 2, 2, 3}) property.Set(value);
    subscription.Release();
    property.Set(4);
    EXPECT_THAT(Seen, ElementsAre(1, 2, 3));
}

TEST_F(Streams, NoSubscriberEndsOnAStaleValueWhenAnotherSetsTheProperty) {
    ReactiveProperty<int> property;
    // This handler subscribes first and sets the property to 10 while 50 is still being delivered.
    // The recorder may or may not see 50, but it must not see it last.
    const auto limit = property.Subscribe([&](int value) { property.Set(std::min(value, 10)); });
    const auto subscription = Record(property);
    property.Set(50);
    EXPECT_EQ(Seen.back(), 10);
}

TEST_F(Streams, AHandlerMaySubscribeUnsubscribeEmitAndDestroyItsSource) {
    auto command = std::make_unique<ReactiveCommand<int>>();
    Base::Subscription first;
    Base::Subscription dropped;
    Base::Subscription added;
    // All of this happens while 1 is being delivered. The dropped subscriber, which is next in
    // turn, must not hear 1, and the added one hears the nested 2 but not the 1 already under way.
    // Delivery must also survive the loss of the command itself.
    first = command->Subscribe([&] {
        first.Release();
        dropped.Release();
        added = Record(*command);
        command->Execute(2);
        command.reset();
    });
    dropped = Record(*command);
    command->Execute(1);
    EXPECT_THAT(Seen, ElementsAre(2));
}

TEST_F(Streams, AFailingHandlerIsLoggedAndStaysSubscribed) {
    ReactiveCommand<int> command;
    const auto failing = command.Subscribe([] { throw std::runtime_error("full"); });
    const auto subscription = Record(command);
    command.Execute(1);
    command.Execute(2);
    EXPECT_THAT(Seen, ElementsAre(1, 2));
    // The error appears once per Execute, which shows that the handler was still subscribed the
    // second time.
    EXPECT_THAT(Testing::TestLog::TakeErrors(), ElementsAre("full", "full"));
}

TEST_F(Streams, OperatorsCompose) {
    ReactiveCommand<int> command;
    ReactiveProperty<int> offset(100);
    const auto doubledOdds = command.Where([](int n) { return n % 2 == 1; }).Select([](int n) { return 2 * n; });
    const auto sums = CombineLatest(doubledOdds.Prepend(0), offset, std::plus());
    // On subscribing, sums gives 0 + 100 and offset gives 100, and Skip drops one of the two. The
    // 2 is filtered out as even, and 3 becomes 6 + 100 = 106. Setting the offset to 200 gives 6 +
    // 200 = 206 and then the offset's own 200.
    const auto subscription = Record(Merge(sums, offset).Skip(1));
    command.Execute(2);
    command.Execute(3);
    offset.Set(200);
    EXPECT_THAT(Seen, ElementsAre(100, 106, 206, 200));
}

TEST_F(Streams, AwaitingTakesOnlyWhatComesWhileItWaits) {
    ReactiveCommand<int> command;
    command.Execute(1);
    auto next = command.Next();
    command.Execute(2);
    command.Execute(3);
    EXPECT_EQ(Await(std::move(next)), 2);

    ReactiveProperty<bool> flag;
    const auto raised = flag.WaitFor(true);
    // The flag starts as false, so waiting for false is over at once, unlike waiting for the next
    // value of a command.
    EXPECT_TRUE(flag.WaitFor(false).IsDone());
    EXPECT_FALSE(raised.IsDone());
    flag.Set(true);
    EXPECT_TRUE(raised.IsDone());
}

TEST_F(Streams, DebouncePassesTheLastOfABurstAfterTheQuietPeriod) {
    ReactiveCommand<int> command;
    const auto subscription = Record(Debounce(command, Loop, 1s));
    // Each value comes 0.9 s after the one before and starts the quiet second anew. After the loop
    // the 3 has also waited just 0.9 s, so nothing has passed yet.
    for (const int value : {1, 2, 3}) {
        command.Execute(value);
        Pass(0.9s);
    }
    EXPECT_THAT(Seen, testing::IsEmpty());
    Pass(5s);
    EXPECT_THAT(Seen, ElementsAre(3));
}

TEST_F(Streams, AnIntervalAndAPendingDebounceTellTheLoopWhenToWake) {
    const auto ticks = Interval(Loop, 1s).Subscribe([] {});
    ReactiveCommand<int> command;
    const auto subscription = Record(Debounce(command, Loop, 0.25s));
    EXPECT_NEAR(Loop.IdleTime()->count(), 1, 1e-9);

    command.Execute(1);
    // The debounce is due before the interval's next tick, so it sets the idle time. Once it has
    // fired, the interval has 1 - 0.25 = 0.75 s left.
    EXPECT_NEAR(Loop.IdleTime()->count(), 0.25, 1e-9);
    Clock.Advance(0.25s);
    Loop.Tick();
    EXPECT_THAT(Seen, ElementsAre(1));
    EXPECT_NEAR(Loop.IdleTime()->count(), 0.75, 1e-9);
    Clock.Advance(0.75s);
    Loop.Tick();
    EXPECT_NEAR(Loop.IdleTime()->count(), 1, 1e-9);
}

TEST_F(Streams, AnIntervalDoesNotMakeUpForAStall) {
    int ticks = 0;
    const auto subscription = Interval(Loop, 1s).Subscribe([&] { ++ticks; });
    Pass(3.5s);
    EXPECT_EQ(ticks, 3);
    // A minute passes without a tick of the loop, and the interval then fires once and not sixty
    // times.
    Clock.Advance(60s);
    Pass(0.5s);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Streams, TheBusDeliversByTypeWhileThreadsPublishAndSubscribe) {
    MessageBus bus;
    // A plain int changed from both threads: the exact sum of 2 x 1000 relies on the bus not
    // running this handler on both at once.
    int total = 0;
    const auto numbers = bus.Subscribe<int>([&](int value) { total += value; });
    const auto texts = bus.Subscribe<std::string>([](const auto&) { ADD_FAILURE(); });
    const auto churn = [&] {
        for (int round = 0; round < 1000; ++round) {
            const auto passing = bus.Subscribe<int>([](int) {});
            bus.Publish(1);
        }
    };
    {
        // The thread is joined at the end of this block, so the total is read after both have
        // finished.
        const std::jthread other(churn);
        churn();
    }
    EXPECT_EQ(total, 2000);
}

} // namespace
} // namespace Engine
