/*
 * Draws whole numbers from a Mersenne Twister; a given seed makes the sequence repeatable.
 */
#pragma once

#include "engine/device/IRandom.h"

#include <random>

namespace Engine {

class SystemRandom final : public IRandom {
public:
    SystemRandom() : SystemRandom(std::random_device()()) {}
    explicit SystemRandom(unsigned seed) : _generator(seed) {}

    int Range(int low, int high) override {
        // `high` is left out: 0 and 3 give 0, 1 or 2. An empty range gives `low`.
        return low < high ? std::uniform_int_distribution(low, high - 1)(_generator) : low;
    }

private:
    std::mt19937 _generator;
};

} // namespace Engine
