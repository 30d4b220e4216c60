#include "play/timers/Timer.h"

#include "engine/device/IClock.h"
#include "engine/reactive/Timing.h"

namespace Game {

using namespace Engine;

Timer::Timer(TimerId id, Base::DateTime endDateTime, const IClock& clock, const FrameLoop& loop)
    : _id(std::move(id)), _endDateTime(endDateTime) {
    _check = Interval(loop, 1s).Prepend({}).Subscribe([this, &clock] {
        if (clock.UtcNow() > _endDateTime.Value()) Stop();
    });
}

} // namespace Game
