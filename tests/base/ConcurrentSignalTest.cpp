/*
 * Pins down what a ConcurrentSignal promises when its list of handlers changes during Emit, when
 * it is destroyed before its subscriptions, and when other threads subscribe while it emits.
 */
#include "base/ConcurrentSignal.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace Base {
namespace {

using testing::ElementsAre;

TEST(ConcurrentSignal, HandlersMayChangeTheListWhileItEmits) {
    auto signal = std::make_unique<ConcurrentSignal<int>>();
    std::vector<std::string> calls;
    std::optional<Subscription> second;
    std::optional<Subscription> late;

    const auto first = signal->Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // A handler dropped during an emission is no longer called in it, and one added during it
        // waits for the next. So 1 reaches neither "second" nor "late".
        if (value == 1) second.reset();
        if (value == 1) late = signal->Subscribe([&](int) { calls.emplace_back("late"); });
    });
    second = signal->Subscribe([&](int) { calls.emplace_back("second"); });
    const auto last = signal->Subscribe([&](int value) {
        calls.push_back("last " + std::to_string(value));
        // Destroys the signal from inside its own emission, which must still go on to "late".
        if (value == 2) signal.reset();
    });

    signal->Emit(1);
    signal->Emit(2);

    EXPECT_THAT(calls, ElementsAre("first 1", "last 1", "first 2", "last 2", "late"));
}

TEST(ConcurrentSignal, AHandlerDiesWithTheSignalThoughItsSubscriptionLivesOn) {
    auto signal = std::make_unique<ConcurrentSignal<int>>();
    const auto captured = std::make_shared<int>();
    auto subscription = signal->Subscribe([captured](int) {});
    signal.reset();

    // Only the local pointer is left, so the handler's copy went with the signal. Releasing the
    // subscription afterwards must do no harm.
    EXPECT_EQ(captured.use_count(), 1);
    subscription.Release();
}

TEST(ConcurrentSignal, OtherThreadsSubscribeAndUnsubscribeWhileItEmits) {
    ConcurrentSignal<int> signal;
    std::atomic<int> received = 0;
    const auto steady = signal.Subscribe([&](int) { ++received; });

    // A handler that has just unsubscribed on one thread may still be running on the emitting one.
    std::atomic<int> passing = 0;
    std::atomic<bool> emitting = true;
    std::vector<std::jthread> subscribers;
    for (int thread = 0; thread < 4; ++thread) {
        subscribers.emplace_back([&] {
            while (emitting) signal.Subscribe([&](int) { ++passing; }).Release();
        });
    }
    constexpr int Emits = 20'000;
    for (int emit = 0; emit < Emits; ++emit) signal.Emit(emit);
    emitting = false;
    // Joins the threads, which end only because the flag was cleared first.
    subscribers.clear();

    EXPECT_EQ(received, Emits);
}

} // namespace
} // namespace Base
