#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/reactive/Observable.h"

namespace Engine {

/// Ticks once every period of real time, the first time one period after subscribing. Missed ticks are not made up.
Observable<> Interval(const FrameLoop& loop, Seconds period);

/// Passes a value on once no other has followed it for that much real time.
template <class T>
Observable<T> Debounce(const Observable<T>& source, const FrameLoop& loop, Seconds quietPeriod) {
    struct Pending {
        std::optional<T> Value;
        Seconds Due{};
        Alarm Wake;
    };
    return Observable<T>([source, &loop, quietPeriod](Observable<T>::Observer observer) {
        const auto pending = std::make_shared<Pending>(Pending{.Wake = loop.NewAlarm()});
        Base::SubscriptionGroup group;
        group.Add(source.Subscribe([pending, &loop, quietPeriod](const T& value) {
            pending->Value = value;
            pending->Due = loop.RealTime() + quietPeriod;
            pending->Wake.Set(pending->Due);
        }));
        group.Add(loop.Updating().Subscribe([pending, &loop, observer] {
            if (!pending->Value || loop.RealTime() < pending->Due) return;
            pending->Wake.Clear();
            observer(*std::exchange(pending->Value, {}));
        }));
        return std::move(group).Merged();
    });
}

} // namespace Engine
