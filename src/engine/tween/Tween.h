#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"

namespace Engine {

/// A value's way from one end to the other, for any T that can be added and scaled by a float:
///
///     co_await _slide.Replace(*this, Tween(y, 0.f, 0.5s, Ease::OutBack).Bind([this](float to) { MoveTo(to); }));
template <class T>
class [[nodiscard]] Tween {
public:
    Tween(T from, T to, Seconds duration, Ease ease = Ease::Linear)
        : _from(from), _to(to), _duration(duration), _ease(ease) {}

    /// The last value applied by a completed motion is exactly the end.
    template <std::invocable<T> Apply>
    [[nodiscard]] Motion Bind(Apply apply) const {
        return {_duration, [from = _from, to = _to, ease = _ease, apply = std::move(apply)](float progress) {
                    const float eased = Evaluate(ease, progress);
                    apply(eased == 1 ? to : static_cast<T>(from + (to - from) * eased));
                }};
    }

private:
    T _from;
    T _to;
    Seconds _duration;
    Ease _ease;
};

} // namespace Engine
