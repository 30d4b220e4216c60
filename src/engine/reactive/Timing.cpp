#include "engine/reactive/Timing.h"

namespace Engine {

Observable<> Interval(const FrameLoop& loop, Seconds period) {
    return Observable<>([&loop, period](Observable<>::Observer observer) {
        return loop.Updating().Subscribe([&loop, period, observer, due = loop.RealTime() + period]() mutable {
            const auto now = loop.RealTime();
            if (now < due) return;
            due = due + period > now ? due + period : now + period;
            observer({});
        });
    });
}

} // namespace Engine
