/*
 * Exponential smoothing for glides and drag speeds, and a flattening curve for pulls past an end.
 */
#include "engine/ui/Glide.h"

#include <cmath>

namespace Engine {
namespace {

constexpr Seconds SpeedMemory = 50ms;
constexpr float Give = 0.55f;

} // namespace

float Approach(float value, float target, Seconds lag, Seconds deltaTime, float tolerance) {
    // The decay multiplies, so two frames of 8 ms leave the same remainder as one of 16 ms.
    const float remaining = (value - target) * static_cast<float>(std::exp(-deltaTime / lag));
    return std::abs(remaining) <= tolerance ? target : target + remaining;
}

float TrackSpeed(float speed, float moved, Seconds deltaTime) {
    if (deltaTime <= 0s) return speed;
    return Approach(speed, moved / static_cast<float>(deltaTime.count()), SpeedMemory, deltaTime, 0);
}

float Resisted(float pull, float limit) {
    if (limit <= 0) return 0;
    // With a limit of 0.5, a pull of 1 gives 0.55 / 2.1, about 0.26.
    return pull * Give / (1 + std::abs(pull) * Give / limit);
}

} // namespace Engine
