#pragma once

#include "story/Ids.h"
#include "support/GameHarness.h"

#include <filesystem>
#include <optional>
#include <random>

namespace Testing {

/// A restless player: taps, double-taps and swipes at random moments, mostly on live controls, and now and then
/// relaunches the game. The same seed plays the same way.
class Monkey {
public:
    /// With a folder for pictures, it waits at each passage that it comes to until it can go on, and takes a picture.
    Monkey(GameHarness& game, unsigned seed, std::optional<std::filesystem::path> shots = {})
        : _game(game), _random(seed), _shots(std::move(shots)) {}

    /// Throws on a negative balance, a save that does not load, or a minute in which the game offers no way on.
    void Play(int taps);

private:
    void Dawdle();
    void Act();
    void TapControl();
    void Relaunch();
    bool HasWayOn() const;
    void CheckBalances() const;
    void TakePictureOfNewPassage();

    bool Chance(double probability);
    double Between(double low, double high);
    Engine::Vec2 Anywhere();

    GameHarness& _game;
    std::mt19937 _random;
    std::optional<std::filesystem::path> _shots;
    std::optional<Corvantis::Story::PassageId> _pictured;
    int _pictures = 0;
};

} // namespace Testing
