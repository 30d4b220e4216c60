#pragma once

#include "support/GameHarness.h"

#include <iosfwd>

namespace Testing {

/// Plays a script: one step a line, and `#` comments.
///
///     see TEXT        wait until a fully typed text of the top screen contains TEXT, and the screen has settled
///     absent TEXT     none does now
///     tap LABEL       wait until a control with that label would take a tap, let 1.5 s pass, tap it; on a map,
///                     wait also until the map is still
///     tap @name       the same, by node name
///     swipe left      wait until the carousel's panels are at rest, let 1.5 s pass, drag across it; also
///                     `swipe right`
///     wait SECONDS
///     shot NAME       write NAME.png into the folder for shots, if there is one
///     relaunch        quit in order, and start again on the same data folder
///
/// Checking the layout, it looks at the screen after each step, once the screen has settled, and a step after which a
/// text does not fit (see LayoutFaults) fails.
struct PlaythroughOptions {
    std::optional<std::filesystem::path> Shots;
    bool CheckLayout = false;
};

class Playthrough {
public:
    Playthrough(GameHarness& game, std::ostream& transcript, PlaythroughOptions options = {})
        : _game(game), _transcript(transcript), _options(std::move(options)) {}

    /// Throws at the first step that fails, with its line number, what was on screen and the controls that took taps,
    /// each as a step would name it.
    void Play(std::string_view script);

private:
    void Perform(std::string_view verb, std::string_view argument);
    void Tap(std::string_view label) const;
    const Engine::Node* FindControl(std::string_view label) const;
    void Swipe(std::string_view direction) const;
    void Wait(std::string_view seconds) const;
    void CheckLayout() const;

    GameHarness& _game;
    std::ostream& _transcript;
    PlaythroughOptions _options;
};

/// For a few steps in the middle of a test.
void Play(GameHarness& game, std::string_view script);

} // namespace Testing
