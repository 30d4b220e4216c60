/*
 * Checks that RunUnwaited hands back a result or an exception through its future, and that
 * dropping the future does not block until the work is done.
 */
#include "platform/sdl/Unwaited.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Unwaited, GivesWhatTheWorkMakesOrTheErrorItRaises) {
    EXPECT_EQ(RunUnwaited([] { return 7; }).get(), 7);
    auto failing = RunUnwaited([]() -> int { throw std::runtime_error("torn"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(Unwaited, ADroppedFutureLeavesTheWorkToEndAlone) {
    struct Flags {
        std::atomic<bool> Released{false};
        std::atomic<bool> Ended{false};
    };
    // Shared by value with the work, which may outlive the scope that started it.
    const auto flags = std::make_shared<Flags>();
    {
        // Were the drop to wait, the work would end first, though only after a long while.
        const auto dropped = RunUnwaited([flags] {
            const auto giveUp = std::chrono::steady_clock::now() + 60s;
            while (!flags->Released && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
            flags->Ended = true;
            return 0;
        });
    }
    EXPECT_FALSE(flags->Ended);
    // Lets the work finish; the loop below then waits for it, so it does not run on past the test.
    flags->Released = true;
    while (!flags->Ended) std::this_thread::sleep_for(1ms);
}

} // namespace
} // namespace Engine
