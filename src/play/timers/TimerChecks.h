#pragma once

#include "base/DateTime.h"
#include "base/Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Engine {
class FrameLoop;
class IClock;
} // namespace Engine

namespace Game {

/// The one-second check of every running timer. The checks wait in the order in which they fall due and only the
/// first is looked at, so a timer costs nothing until its end has passed, and nothing wakes the loop while none
/// runs. Main thread only.
class TimerChecks {
public:
    TimerChecks(const Engine::IClock& clock, const Engine::FrameLoop& loop);
    TimerChecks(const TimerChecks&) = delete;
    TimerChecks& operator=(const TimerChecks&) = delete;

    const Engine::IClock& Clock() const { return _clock; }

    /// Calls `finish` once, at the first check at which the clock is strictly later than `end`, unless the
    /// subscription ends first. The checks come once a second, counted in the loop's real time.
    Base::Subscription Watch(Base::DateTime end, std::function<void()> finish);

private:
    using Key = std::pair<Base::DateTime, std::uint64_t>;
    using Waiting = std::map<Key, std::function<void()>>;

    void Check();

    const Engine::IClock& _clock;
    const Engine::FrameLoop& _loop;
    /// Shared with the subscriptions, which may outlive the checks.
    std::shared_ptr<Waiting> _waiting = std::make_shared<Waiting>();
    std::uint64_t _watched = 0;
    Base::Subscription _ticks;
};

} // namespace Game
