#include "support/Monkey.h"

#include "base/EnumText.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "play/story/StoryData.h"
#include "play/wallet/WalletData.h"
#include "support/SaveCopies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Testing {
namespace {

using namespace Engine;

/// Tapped as often as the rest, these would keep the monkey from ever getting far into the story.
double Appeal(const TapArea& control) {
    const auto& name = control.Owner().Name();
    if (name == "restart" || name == "menu") return 0.03;
    return name == "confirm" || name == "map" ? 0.15 : 1;
}

} // namespace

void Monkey::Play(int taps) {
    _game.SetFrameTime(Seconds(1 / Between(15, 60)));
    for (int tap = 1; tap <= taps; ++tap) {
        try {
            TakePictureOfNewPassage();
            Dawdle();
            Act();
            CheckBalances();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("tap {}: {}", tap, error.what()));
        }
    }
    Relaunch();
}

void Monkey::Dawdle() {
    if (Chance(0.3)) _game.Player().WaitUntil([this] { return HasWayOn(); }, "a way on");
    _game.Player().Pass(Seconds(Between(0, Chance(0.5) ? 0.4 : 3)));
}

void Monkey::Act() {
    if (Chance(0.01)) return Relaunch();
    if (Chance(0.06)) return _game.Player().TapAt(Anywhere());
    if (Chance(0.08)) {
        const Vec2 from = Anywhere();
        return _game.Player().Swipe(from, Anywhere(), Seconds(Between(0.05, 0.5)));
    }
    TapControl();
}

void Monkey::TapControl() {
    const auto& player = _game.Player();
    player.WaitUntil([&] { return !player.Tappables().empty(); }, "anything that takes a tap");

    const auto controls = player.Tappables();
    std::vector<double> appeals;
    for (const auto* control : controls) appeals.push_back(Appeal(*control));
    const auto& control = *controls[std::discrete_distribution<std::size_t>(appeals.begin(), appeals.end())(_random)];

    const Vec2 middle = control.Owner().WorldBounds().Center();
    player.Tap(control.Owner());
    if (Chance(0.2)) {
        player.Pass(Seconds(Between(0, 0.15)));
        player.TapAt(middle);
    }
}

void Monkey::Relaunch() {
    _game.Relaunch();
    const auto& player = _game.Player();
    player.WaitUntil([&] { return !player.Tappables().empty(); }, "the game to start");
    if (player.FindTappableNamed("retry")) throw std::runtime_error("The game did not start again.");
    if (const auto copies = SaveCopies(_game.Device().DataFolder()); !copies.empty())
        throw std::runtime_error(fmt::format("The save did not load, and is kept as {}.", copies.front()));
}

// The menu and the restart nearly always answer, so they would hide a story that has come to a halt.
bool Monkey::HasWayOn() const {
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    if (!story.Story) return false;
    const auto& passage = story.Story->Passages->At(story.CurrentSnapshot.PassageId);
    if (Game::SpeechNodeHepler::AllDescendants<Corvantis::Story::Nodes::Link>(passage).empty()) return true;

    return std::ranges::any_of(_game.Player().Tappables(), [](const TapArea* control) {
        return dynamic_cast<const Button*>(control) && Appeal(*control) == 1;
    });
}

void Monkey::CheckBalances() const {
    for (const auto& [currency, balance] : _game.Services().Resolve<Game::WalletData>().Currencies()) {
        if (balance.Value() < 0) {
            throw std::runtime_error(fmt::format("{} stands at {}.", Base::EnumText(currency), balance.Value()));
        }
    }
}

void Monkey::TakePictureOfNewPassage() {
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    if (!_shots || !story.Story || _pictured == story.CurrentSnapshot.PassageId) return;
    _pictured = story.CurrentSnapshot.PassageId;
    _game.Player().WaitUntil([this] { return HasWayOn(); }, "a way on");
    _game.Player().Pass(1s);

    // The passage's name is the story's text, so only its letters and digits go into the file's name.
    auto name = _pictured->Value;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
    _game.SavePicture(*_shots / fmt::format("{:03}-{}.png", ++_pictures, name));
}

bool Monkey::Chance(double probability) {
    return std::bernoulli_distribution(probability)(_random);
}

double Monkey::Between(double low, double high) {
    return std::uniform_real_distribution(low, high)(_random);
}

Vec2 Monkey::Anywhere() {
    return _game.Player().Root().WorldBounds().PointAt(Vec2{Between(0, 1), Between(0, 1)});
}

} // namespace Testing
