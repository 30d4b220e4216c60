#pragma once

#include "support/GameHarness.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Testing {

/// The real game playing a story of the test's own, past the terms.
class CardPlay : public testing::Test {
protected:
    void Play(std::string_view passages) {
        _game.reset();
        _content.SetStory(":: StoryTitle\nTest\n" + std::string(passages));
        _game.emplace(GameOptions{.Content = _content.Path()});
        Tap("agree");
    }

    GameHarness& Game() { return *_game; }
    const SceneDriver& Player() const { return _game->Player(); }

    /// Lets the control come in and settle before it is tapped.
    void Press(std::string_view labelOrName) const {
        Player().WaitUntil([&] { return Player().FindTappable(labelOrName); }, labelOrName);
        Player().Pass(Engine::Seconds(1));
        Player().Click(labelOrName);
    }

    /// Also lets what follows come to rest.
    void Tap(std::string_view labelOrName) const {
        Press(labelOrName);
        Player().Pass(Engine::Seconds(1));
    }

    /// The first such component of the top screen. Throws if there is none.
    template <class T>
    T& OnScreen() const {
        const auto find = [this] { return _game->Top() ? _game->Top()->FindInChildren<T>() : nullptr; };
        Player().WaitUntil(find, "the component");
        return *find();
    }

    /// Whether the HUD is on top and its controls answer.
    bool CanRestart() const { return Player().FindTappable("restart") != nullptr; }

private:
    ContentCopy _content;
    std::optional<GameHarness> _game;
};

} // namespace Testing
