#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutQuart,
    InOutSine,
    InBack,
    OutBack,
    SmoothStep,
};

/// The curve at a progress from 0 to 1. It is exactly 0 and 1 at the ends; the "back" curves overshoot in between.
float Evaluate(Ease ease, float progress);

} // namespace Engine
