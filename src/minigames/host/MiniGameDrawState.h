#pragma once

#include "minigames/host/MiniGameState.h"
#include "story/StoryEngine.h"

#include <vector>

namespace Game {

/// Shows the current passage on a mini-game's screen, and then enters that game's choice state.
class MiniGameDrawState : public MiniGameState {
protected:
    /// What the engine produces for a passage, in order.
    struct PassageContent {
        std::vector<Corvantis::Story::Nodes::Text> Texts;
        std::vector<Corvantis::Story::Nodes::Link> Links;
    };

    MiniGameDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine,
                      INavigationService& navigation, const BaseClosableScreen& screen, const HudScreen& hud);

    virtual Engine::Task<> DrawAsync(Engine::CancellationToken token) = 0;

    Corvantis::Story::StoryEngine& Story() const { return _engine; }

    /// Ends when the mini-game's screen may open.
    Engine::Task<> ClearAndHideStoryPanel(Engine::CancellationToken token) const;
    /// Takes the engine to the end of its passage. Speakers are not shown, and commands are not run.
    PassageContent RunPassage() const;

private:
    Engine::Task<> WorkAsync(Engine::CancellationToken token) final { return DrawAsync(std::move(token)); }

    Corvantis::Story::StoryEngine& _engine;
};

/// Where a mini-game begins that draws every one of its passages on its own screen.
template <class TDrawState>
class MiniGameExecutorState final : public GameplayState {
public:
    explicit MiniGameExecutorState(GameplayStateMachine& machine) : GameplayState(machine) {}

private:
    void OnEnter() override { Machine().template EnterState<TDrawState>(); }
};

} // namespace Game
