#pragma once

#include "support/GameHarness.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace Testing {

struct MonkeyOptions {
    /// With a folder for pictures, it waits at each passage that it comes to until the screen has settled, and takes
    /// a picture.
    std::optional<std::filesystem::path> Shots;
    /// It waits too at each screen or passage that it comes to, and looks for texts that do not fit.
    bool CheckLayout = false;
};

/// A restless player: taps, double-taps and swipes at random moments, mostly on live controls, and now and then
/// relaunches the game. The same seed plays the same way.
class Monkey {
public:
    /// What an author should mend, each line naming the passage. Sorted, and each said once.
    struct Findings {
        /// A text shown as its key: the story's table lacks that row.
        std::set<std::string> MissingRows;
        std::set<std::string> LinksToNowhere;
        std::set<std::string> LayoutFaults;

        bool IsEmpty() const { return MissingRows.empty() && LinksToNowhere.empty() && LayoutFaults.empty(); }
    };

    Monkey(GameHarness& game, unsigned seed, MonkeyOptions options = {})
        : _game(game), _random(seed), _options(std::move(options)) {}

    /// Throws on a negative balance, a save that does not load, or a minute in which the game offers no way on.
    void Play(int taps);
    const Findings& Found() const { return _found; }
    /// Lists the findings, or says that there are none.
    void Report(std::ostream& out) const;

private:
    void Dawdle();
    void Act();
    void TapControl();
    void Relaunch();
    bool HasWayOn() const;
    void CheckBalances() const;
    void LookAtScreen();
    void TakePicture(const std::string& passage);
    void NoteLinkToNowhere(const std::string& target);
    std::string Passage() const;

    bool Chance(double probability);
    double Between(double low, double high);
    Engine::Vec2 Anywhere();

    GameHarness& _game;
    std::mt19937 _random;
    MonkeyOptions _options;
    Findings _found;
    std::size_t _savesKeptBefore = 0;
    std::optional<std::string> _pictured;
    std::optional<std::pair<std::string, std::string>> _looked;
    int _pictures = 0;
};

} // namespace Testing
