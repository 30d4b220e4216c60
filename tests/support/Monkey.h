#pragma once

#include "support/GameHarness.h"

#include <random>

namespace Testing {

/// A restless player: taps, double-taps and swipes at random moments, mostly on live controls, and now and then
/// relaunches the game. The same seed plays the same way.
class Monkey {
public:
    Monkey(GameHarness& game, unsigned seed) : _game(game), _random(seed) {}

    /// Throws on a negative balance, a save that does not load, or a minute in which the game offers no way on.
    void Play(int taps);

private:
    void Dawdle();
    void Act();
    void TapControl();
    void Relaunch();
    bool HasWayOn() const;
    void CheckBalances() const;

    bool Chance(double probability);
    double Between(double low, double high);
    Engine::Vec2 Anywhere();

    GameHarness& _game;
    std::mt19937 _random;
};

} // namespace Testing
