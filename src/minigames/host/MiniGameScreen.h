#pragma once

#include "minigames/host/MiniBase.h"
#include "shell/screens/BaseScreen.h"

#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace Game {

class GameFactory;
class IStoryChoiceSource;

/// Hosts the mini-games that have no screen of their own. It builds each class of view once, on its first opening.
class MiniGameScreen final : public BasePayloadedScreen<MiniGameProperties>, public IResultableScreen<MiniGameResult> {
public:
    struct Parts {
        ScreenParts Screen;
        Engine::Node& MiniGamesContainer;
    };

    explicit MiniGameScreen(const Parts& parts) : BasePayloadedScreen(parts.Screen), _parts(parts) {}

    void Construct(Corvantis::Story::StoryEngine& storyEngine, MiniService& miniGamesSystem, GameFactory& factory);

    /// None while the screen is closed.
    const std::optional<std::string>& ActiveGameId() const { return _activeGameId; }
    /// The view that was opened last, even once it has been hidden. Null when there is none.
    MiniBase* ActiveMiniGame() const { return _lastMiniGame.Get(); }
    /// That view, if the player picks links on it.
    IStoryChoiceSource* ChoiceSource() const;

    /// The view, provided that the screen is open for that mini-game.
    template <std::derived_from<MiniBase> TView>
    TView* ViewOf(std::string_view gameId) const {
        return _activeGameId == gameId ? dynamic_cast<TView*>(ActiveMiniGame()) : nullptr;
    }

    Engine::Task<MiniGameResult> ResultAsync(Engine::CancellationToken token) override;

private:
    struct HostedView {
        MiniBase* View = nullptr;
        Engine::CancellationToken Destroyed;

        MiniBase* Get() const { return Destroyed.IsCancellationRequested() ? nullptr : View; }
    };

    void OnOpen(const MiniGameProperties& properties) override;
    void OnClose() override;

    HostedView ViewFor(const MiniTemplate& prefab);
    void HideActiveMiniGame() const;

    Parts _parts;
    Corvantis::Story::StoryEngine* _storyEngine = nullptr;
    MiniService* _miniGamesSystem = nullptr;
    GameFactory* _factory = nullptr;
    std::map<std::type_index, HostedView> _miniGames;
    HostedView _lastMiniGame;
    std::optional<std::string> _activeGameId;
};

} // namespace Game
