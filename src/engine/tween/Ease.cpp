/*
 * Maps linear progress to eased progress. The helpers are the "in" curves, and the "out" curves
 * turn them round as 1 - f(1 - t).
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

// Falls below 0 before it rises: at 0.5 it is about 0.338 - 0.425 = -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return (Overshoot + 1) * Cubic(t) - Overshoot * Quad(t);
}

} // namespace

float Evaluate(Ease ease, float progress) {
    // Answering the ends first keeps them free of rounding and holds progress outside the range.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;

    const float rest = 1 - progress;
    switch (ease) {
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return 1 - Quad(rest);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return 1 - Cubic(rest);
    case Ease::OutQuart: return 1 - Quart(rest);
    // Two half-size quartics meet at 0.5: progress 0.25 gives 0.03125, and 0.75 gives 0.96875.
    case Ease::InOutQuart: return progress < 0.5f ? Quart(2 * progress) / 2 : 1 - Quart(2 * rest) / 2;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return 1 - Back(rest);
    case Ease::SmoothStep: return Quad(progress) * (3 - 2 * progress);
    case Ease::Linear: break;
    }
    return progress;
}

} // namespace Engine
