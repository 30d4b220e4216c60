#include "support/Monkey.h"

#include "base/EnumText.h"
#include "base/Log.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "play/story/StoryData.h"
#include "play/wallet/WalletData.h"
#include "support/LayoutCheck.h"
#include "support/SaveCopies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <ostream>

namespace Testing {
namespace {

using namespace Engine;

/// Tapped as often as the rest, these would keep the monkey from ever getting far into the story.
double Appeal(const TapArea& control) {
    const auto& name = control.Owner().Name();
    if (name == "restart" || name == "menu") return 0.03;
    return name == "confirm" || name == "map" ? 0.15 : 1;
}

/// While it lives, it also hands the story engine's complaints of a link to a missing passage to `heard`, and the log
/// goes on as before.
class MissingPassageListener {
public:
    explicit MissingPassageListener(std::function<void(std::string)> heard)
        : _previous(Base::Log::SetSink([this](Base::Log::Severity severity, std::string_view line) {
              if (line.find(Complaint) != line.npos) {
                  const std::scoped_lock lock(_mutex);
                  _heard.emplace_back(line);
              }
              if (_previous) _previous(severity, line);
          })),
          _onHeard(std::move(heard)) {}
    MissingPassageListener(const MissingPassageListener&) = delete;
    MissingPassageListener& operator=(const MissingPassageListener&) = delete;
    ~MissingPassageListener() { Base::Log::SetSink(std::move(_previous)); }

    /// On the main thread.
    void Deliver() {
        std::vector<std::string> heard;
        {
            const std::scoped_lock lock(_mutex);
            heard.swap(_heard);
        }
        for (auto& line : heard) _onHeard(std::move(line));
    }

private:
    static constexpr std::string_view Complaint = "there is no passage with id";

    std::mutex _mutex;
    std::vector<std::string> _heard;
    Base::Log::Sink _previous;
    std::function<void(std::string)> _onHeard;
};

/// The passage's name in the engine's complaint, which quotes the id in its record form.
std::string TargetIn(std::string_view line) {
    constexpr std::string_view Before = "'PassageId { Value = ";
    constexpr std::string_view After = " }'";
    const auto start = line.find(Before);
    const auto end = line.rfind(After);
    return start != line.npos && end != line.npos && start + Before.size() <= end
               ? std::string(line.substr(start + Before.size(), end - start - Before.size()))
               : std::string(line);
}

/// A key such as "{#Arrival#text#1}" names the passage whose row is missing.
std::string PassageOfKey(std::string_view key) {
    const auto kind = key.rfind('#', key.rfind('#') - 1);
    return std::string(key.substr(2, kind == key.npos || kind < 2 ? 0 : kind - 2));
}

} // namespace

void Monkey::Play(int taps) {
    // The game it was started on may have kept its save aside as it started; one that it saves itself must load.
    const auto& player = _game.Player();
    player.WaitUntil([&] { return !player.Tappables().empty(); }, "the game to start");
    _savesKeptBefore = SaveCopies(_game.Device().DataFolder()).size();
    MissingPassageListener listener([this](const std::string& line) { NoteLinkToNowhere(TargetIn(line)); });
    _game.SetFrameTime(Seconds(1 / Between(15, 60)));
    for (int tap = 1; tap <= taps; ++tap) {
        try {
            LookAtScreen();
            Dawdle();
            Act();
            listener.Deliver();
            CheckBalances();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("tap {}: {}", tap, error.what()));
        }
    }
    Relaunch();
    listener.Deliver();
}

void Monkey::Report(std::ostream& out) const {
    const auto list = [&](const std::set<std::string>& lines, std::string_view heading) {
        if (lines.empty()) return;
        out << heading << '\n';
        for (const auto& line : lines) out << "  " << line << '\n';
    };
    list(_found.MissingRows, "Texts shown as their key, for want of a row in the table:");
    list(_found.LinksToNowhere, "Links that lead to no passage:");
    list(_found.LayoutFaults, "Texts that do not fit:");
    if (_found.IsEmpty())
        out << "Every passage that was played showed its texts, and every link that was tapped led on.\n";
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
    if (const auto copies = SaveCopies(_game.Device().DataFolder()); copies.size() > _savesKeptBefore)
        throw std::runtime_error(fmt::format("The save did not load, and is kept as {}.", copies.back()));
}

// The menu and the restart nearly always answer, so they would hide a story that has come to a halt.
bool Monkey::HasWayOn() const {
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    // Until the game has moved on, the resume point may name a passage that a saved game had and the story lacks.
    const auto* passage = story.Story ? story.Story->Passages->Find(story.CurrentSnapshot.PassageId) : nullptr;
    if (!passage) return false;
    if (Game::SpeechNodeHepler::AllDescendants<Corvantis::Story::Nodes::Link>(*passage).empty()) return true;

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

// Keys are looked for everywhere it goes; the slower looks only where it has not looked yet.
void Monkey::LookAtScreen() {
    for (const auto& text : _game.Texts()) {
        for (auto start = text.find("{#"); start != text.npos; start = text.find("{#", start + 2)) {
            const auto end = text.find('}', start);
            const auto key = std::string_view(text).substr(start, end == text.npos ? end : end - start + 1);
            _found.MissingRows.insert(fmt::format("In '{}': {}", Printable(PassageOfKey(key)), Printable(key)));
        }
    }

    const auto* top = _game.Top();
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    const bool newPassage = _options.Shots && story.Story && _pictured != story.CurrentSnapshot.PassageId.Value;
    const std::pair screen{top ? top->Name() : std::string(), Passage()};
    const bool newScreen = _options.CheckLayout && top && _looked != screen;
    if (!newPassage && !newScreen) return;

    _game.Player().WaitUntil([this] { return HasWayOn(); }, "a way on");
    _game.Settle();
    if (newPassage) TakePicture(story.CurrentSnapshot.PassageId.Value);
    if (_options.CheckLayout) {
        _looked = {_game.Top() ? _game.Top()->Name() : std::string(), Passage()};
        for (auto& fault : LayoutFaults(_game))
            _found.LayoutFaults.insert(fmt::format("In '{}', {}", Passage(), fault));
    }
}

// The picture is named after the passage that it shows, which may be a later one than the monkey came to.
void Monkey::TakePicture(const std::string& passage) {
    _pictured = passage;
    // The passage's name is the story's text, so only its letters and digits go into the file's name.
    auto name = passage;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
    _game.SavePicture(*_options.Shots / fmt::format("{:03}-{}.png", ++_pictures, name));
}

// A link to a missing passage leaves the game where it was, so the link is one of the passage's own.
void Monkey::NoteLinkToNowhere(const std::string& target) {
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    const auto* passage = story.Story ? story.Story->Passages->Find(story.CurrentSnapshot.PassageId) : nullptr;
    std::string label = target;
    if (passage) {
        for (const auto& link : Game::SpeechNodeHepler::AllDescendants<Corvantis::Story::Nodes::Link>(*passage)) {
            if (link.PassageId.Value == target) label = link.Value.value_or(target);
        }
    }
    _found.LinksToNowhere.insert(fmt::format("In '{}': '{}' leads to '{}', which does not exist", Printable(Passage()),
                                             Printable(label), Printable(target)));
}

std::string Monkey::Passage() const {
    const auto& story = _game.Services().Resolve<Game::StoryData>();
    return story.Story ? story.CurrentSnapshot.PassageId.Value : std::string();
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
