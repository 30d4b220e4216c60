/*
 * Runs a text script against the game: Play cuts each line into a verb and an argument, Perform
 * picks the action, and the game harness or its player carries it out. A step signals failure by
 * throwing, and Play adds the line number before it throws on, so nothing after the failed step
 * runs. Taps and swipes wait until their target is ready, let time pass, then wait again before
 * they act.
 */
#include "support/Playthrough.h"

#include "base/NumberText.h"
#include "base/Unicode.h"
#include "engine/ui/Carousel.h"
#include "play/map/Map.h"
#include "support/LayoutCheck.h"

#include <fmt/format.h>

#include <ranges>
#include <sstream>
#include <stdexcept>

namespace Testing {

using namespace Engine;

void Playthrough::Play(std::string_view script) {
    // Blank and comment lines count too, so that the number in a failure matches the script as
    // written.
    int number = 0;
    for (const auto characters : script | std::views::split('\n')) {
        ++number;
        const auto line = Base::Trim(std::string_view(characters.begin(), characters.end()));
        if (line.empty() || line.starts_with('#')) continue;

        // For "wait 2" the verb is "wait" and the argument "2"; a line without a blank is all
        // verb, and its argument is empty.
        const auto verb = line.substr(0, line.find_first_of(" \t"));
        try {
            Perform(verb, Base::Trim(line.substr(verb.size())));
            if (_options.CheckLayout) CheckLayout();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, Printable(line), error.what()));
        }
        auto shown = _game.Texts();
        for (auto& text : shown) text = std::string(Base::Trim(text));
        // Flushed at each step, so that the steps that passed can be read even if a later one ends
        // the run.
        _transcript << fmt::format("{:>4}  {}\n        {}", number, line, fmt::join(shown, " | ")) << std::endl;
    }
}

void Playthrough::Perform(std::string_view verb, std::string_view argument) {
    // Goes first, being the one verb that needs no argument.
    if (verb == "relaunch") return _game.Relaunch();
    if (argument.empty()) throw std::invalid_argument("The step is unknown, or lacks its argument.");

    if (verb == "see") {
        _game.WaitFor(argument);
        // A picture taken next should show the screen as the player reads it, not halfway through its fade.
        return _game.Settle();
    }
    if (verb == "tap") return Tap(argument);
    if (verb == "swipe") return Swipe(argument);
    if (verb == "wait") return Wait(argument);
    if (verb == "absent") {
        if (!_game.Shows(argument)) return;
        auto shown = _game.Texts();
        for (auto& text : shown) text = Printable(text);
        throw std::runtime_error(fmt::format("It is there.\nOn screen: {}", fmt::join(shown, " | ")));
    }
    if (verb == "shot") {
        if (_options.Shots) _game.SavePicture(*_options.Shots / fmt::format("{}.png", argument));
        return;
    }
    throw std::invalid_argument("The step is unknown.");
}

void Playthrough::Tap(std::string_view label) const {
    const auto& player = _game.Player();
    // A map takes no selection while it moves.
    const auto isStill = [](const Node& control) {
        const auto* map = control.FindInParents<Game::Map>();
        return !map || map->IsIdle();
    };
    const auto awaitControl = [&] {
        player.WaitUntil([&] { return FindControl(label) && isStill(*FindControl(label)); },
                         fmt::format("the control '{}'", label));
    };
    awaitControl();
    player.Pass(1.5s);
    // The screen that the player taps on is one that the script passes, too.
    if (_options.CheckLayout) CheckLayout();
    // Frames have run since the first wait, so the control may have gone or moved; it is looked up
    // afresh rather than kept.
    awaitControl();
    player.Tap(*FindControl(label));
}

const Node* Playthrough::FindControl(std::string_view label) const {
    const auto* control = label.starts_with('@') ? _game.Player().FindTappableNamed(label.substr(1))
                                                 : _game.Player().FindTappableLabelled(label);
    return control ? &control->Owner() : nullptr;
}

void Playthrough::Swipe(std::string_view direction) const {
    if (direction != "left" && direction != "right") throw std::invalid_argument("A swipe goes left or right.");

    // A screen lays out its panels after it opens, and a swipe before they have settled would be lost.
    const auto carousel = [&]() -> const Carousel* {
        const auto* top = _game.Top();
        // A screen that is still fading has an opacity below 1 and does not count yet.
        const auto* found = top && top->EffectiveTraits().Opacity == 1 ? top->FindInChildren<Carousel>() : nullptr;
        return found && found->PanelCount() > 0 && found->IsAtRest() ? found : nullptr;
    };
    const auto& player = _game.Player();
    player.WaitUntil(carousel, "a carousel at rest");
    player.Pass(1.5s);
    player.WaitUntil(carousel, "a carousel at rest");

    // No frame runs after the wait above, so carousel() still finds one.
    const Rect area = carousel()->Owner().WorldBounds();
    // On an area 800 wide, left drags from x = 600 to x = 200 within it, and right the other way,
    // both at half its height.
    const float from = direction == "left" ? 0.75f : 0.25f;
    player.Swipe(area.PointAt({from, 0.5f}), area.PointAt({1 - from, 0.5f}), 0.3s);
    player.Pass(0.7s);
}

void Playthrough::Wait(std::string_view seconds) const {
    const auto time = Base::ParseNumber(seconds);
    if (!time) throw std::invalid_argument("A wait takes a number of seconds.");
    _game.Player().Pass(Seconds(*time));
}

void Playthrough::CheckLayout() const {
    _game.Settle();
    if (const auto faults = LayoutFaults(_game); !faults.empty())
        throw std::runtime_error(fmt::format("A text does not fit.\n{}", fmt::join(faults, "\n")));
}

// The transcript is dropped, and with the default options a `shot` writes nothing and layouts go
// unchecked.
void Play(GameHarness& game, std::string_view script) {
    std::ostringstream unread;
    Playthrough(game, unread).Play(script);
}

} // namespace Testing
