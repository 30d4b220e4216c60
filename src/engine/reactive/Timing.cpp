/*
 * Turns the frame loop's updates into ticks, with a due time and an alarm of its own for each
 * subscriber.
 */
#include "engine/reactive/Timing.h"

namespace Engine {

Observable<> Interval(const FrameLoop& loop, Seconds period) {
    return Observable<>([&loop, period](Observable<>::Observer observer) {
        auto wake = std::make_shared<Alarm>(loop.NewAlarm());
        wake->Set(loop.RealTime() + period);
        return loop.Updating().Subscribe([&loop, period, observer, wake, due = loop.RealTime() + period]() mutable {
            const auto now = loop.RealTime();
            if (now < due) return;
            // With a period of 1 and due at 5, a frame at 5.2 gives 6, while a late one at 7.5
            // gives 8.5.
            due = due + period > now ? due + period : now + period;
            wake->Set(due);
            observer({});
        });
    });
}

} // namespace Engine
