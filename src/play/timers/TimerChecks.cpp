#include "play/timers/TimerChecks.h"

#include "engine/device/IClock.h"
#include "engine/reactive/Timing.h"

namespace Game {

using namespace Engine;
using namespace std::chrono_literals;

TimerChecks::TimerChecks(const IClock& clock, const FrameLoop& loop) : _clock(clock), _loop(loop) {}

Base::Subscription TimerChecks::Watch(Base::DateTime end, std::function<void()> finish) {
    if (_waiting->empty()) _ticks = Interval(_loop, 1s).Subscribe([this] { Check(); });
    const Key key{end, _watched++};
    _waiting->emplace(key, std::move(finish));
    return Base::Subscription([waiting = std::weak_ptr(_waiting), key] {
        if (const auto held = waiting.lock()) held->erase(key);
    });
}

void TimerChecks::Check() {
    // A finish may watch or end other checks, so the first is taken out before it is called.
    while (!_waiting->empty() && _clock.UtcNow() > _waiting->begin()->first.first) {
        const auto finish = std::move(_waiting->extract(_waiting->begin()).mapped());
        finish();
    }
    if (_waiting->empty()) _ticks.Release();
}

} // namespace Game
