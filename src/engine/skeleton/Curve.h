#pragma once

#include "engine/async/Seconds.h"
#include "engine/tween/Ease.h"

#include <initializer_list>
#include <vector>

namespace Engine {

class JsonReader;

struct Keyframe {
    Seconds Time{};
    float Value = 0;
    /// How the value gets here from the keyframe before.
    Ease Easing = Ease::Linear;
};

/// A value over time. It holds its first value before its first keyframe, and its last one after its last.
class Curve final {
public:
    /// Throws std::invalid_argument unless there is a keyframe and they are in order of time.
    explicit Curve(std::vector<Keyframe> keyframes);
    Curve(std::initializer_list<Keyframe> keyframes) : Curve(std::vector(keyframes)) {}

    /// From a list of keyframes, each `[seconds, value]` or `[seconds, value, "OutQuad"]`.
    static Curve FromJson(const JsonReader& json);

    Seconds Duration() const { return _keyframes.back().Time; }
    float At(Seconds time) const;

private:
    std::vector<Keyframe> _keyframes;
};

/// How far into its current pass something is that starts again after every `period`.
Seconds TimeInLoop(Seconds time, Seconds period);

} // namespace Engine
