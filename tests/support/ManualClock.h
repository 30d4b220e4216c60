#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/device/IClock.h"

#include <atomic>
#include <thread>

namespace Testing {

/// Time that passes only when told to. The calendar starts at noon on 1 March 2030, two hours east of UTC.
class ManualClock final : public Engine::IClock {
public:
    static constexpr Engine::Seconds FrameTime{1.0 / 60};
    static constexpr Base::DateTime Start =
        std::chrono::sys_days(std::chrono::year(2030) / 3 / 1) + std::chrono::hours(12);
    static constexpr std::chrono::hours UtcOffset{2};

    Engine::Seconds Monotonic() const override { return _elapsed; }
    Base::DateTime UtcNow() const override { return Start + std::chrono::round<Base::TimeSpan>(Monotonic()); }
    Base::LocalDateTime LocalNow() const override {
        return Base::LocalDateTime(UtcNow().time_since_epoch() + UtcOffset);
    }

    void Advance(Engine::Seconds time) { _elapsed = Monotonic() + time; }

private:
    std::atomic<Engine::Seconds> _elapsed{};
};

/// Gives other threads the real time that they need, while the loop's manual clock stands still.
inline void AwaitBackgroundWork(Engine::FrameLoop& loop) {
    while (loop.IsWorkingInBackground()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        loop.Tick();
    }
}

/// A frame loop on a manual clock.
struct ManualLoop {
    ManualClock Clock;
    Engine::FrameLoop Loop{Clock};

    void Step() {
        Clock.Advance(ManualClock::FrameTime);
        Loop.Tick();
    }

    /// Runs frames until at least that much time has passed.
    void Pass(Engine::Seconds time) {
        for (const auto end = Clock.Monotonic() + time; Clock.Monotonic() < end;) Step();
    }

    void AwaitBackgroundWork() { Testing::AwaitBackgroundWork(Loop); }

    /// Runs frames until the task has ended, and fails if it has not after a minute of game time.
    template <class T>
    T Await(Engine::Task<T> task) {
        auto bounded = Loop.Timeout(std::move(task), std::chrono::minutes(1));
        while (!bounded.IsDone()) {
            AwaitBackgroundWork();
            Step();
        }
        return std::move(bounded).Result();
    }
};

} // namespace Testing
