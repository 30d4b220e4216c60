#pragma once

#include "support/StoryGame.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Testing {

/// Plays one StoryGame after another. The wallet of each begins with 100 money and 10 diamonds.
class MiniGameFixture : public testing::Test {
protected:
    void Launch(std::string_view story, std::string language = "en") {
        if (story.starts_with('\n')) story.remove_prefix(1);
        _game.emplace(story, std::move(language));
    }

    StoryGame& App() { return *_game; }
    const SceneDriver& Player() const { return _game->Player(); }

    bool Offers(std::string_view labelOrName) const { return Player().FindTappable(labelOrName) != nullptr; }

    /// The names of the controls that would take a tap now.
    std::vector<std::string> Tappables() const {
        std::vector<std::string> names;
        for (const auto* control : Player().Tappables()) names.push_back(control->Owner().Name());
        return names;
    }

    static constexpr std::string_view Unplayable = "This part of the story can't be played. The log says why.";

    /// What a game that has come to a halt must leave: a word to the player, and nothing that takes a tap and does
    /// nothing.
    void ExpectOnlyTheRestartAndTheMenu() const {
        EXPECT_THAT(Tappables(), testing::UnorderedElementsAre("restart", "menu"));
        EXPECT_TRUE(Player().Shows(Unplayable));
    }

    Engine::Node& WaitForControl(std::string_view labelOrName) const {
        Player().WaitUntil([&] { return Offers(labelOrName); }, labelOrName);
        return Player().FindTappable(labelOrName)->Owner();
    }

    /// Lets the control come in and settle before it is tapped.
    void Press(std::string_view labelOrName) const {
        WaitForControl(labelOrName);
        Player().Pass(Engine::Seconds(1.5));
        Player().Click(labelOrName);
    }

    /// Also lets what follows come to rest.
    void Tap(std::string_view labelOrName) const {
        Press(labelOrName);
        Player().Pass(Engine::Seconds(1));
    }

    /// The first such component of the top screen. Throws if none comes.
    template <class T>
    T& OnScreen() const {
        const auto find = [this] { return _game->Top() ? _game->Top()->FindInChildren<T>() : nullptr; };
        Player().WaitUntil(find, "the component");
        return *find();
    }

    /// Throws unless a counter of the top screen soon shows the amount.
    void ExpectBalance(std::string_view amount) const {
        const auto isShown = [&] { return _game->Top() && Player().Shows(amount, _game->Top()); };
        Player().WaitUntil(isShown, amount, Engine::Seconds(3));
    }

private:
    std::optional<StoryGame> _game;
};

} // namespace Testing
