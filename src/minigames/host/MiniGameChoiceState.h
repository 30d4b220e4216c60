#pragma once

#include "minigames/host/MiniGameState.h"
#include "play/story/ChoiceRunner.h"

namespace Game {

class IStoryChoiceSource;
class StoryProgress;

/// Waits for the link that is picked on a mini-game's screen, takes it, saves, and routes the next passage.
class MiniGameChoiceState : public MiniGameState {
protected:
    using Link = Corvantis::Story::Nodes::Link;

    MiniGameChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                        INavigationService& navigation, const BaseClosableScreen& screen, const HudScreen& hud);

    virtual const IStoryChoiceSource& ChoiceSource() const = 0;
    virtual ChoiceRules RulesFor(const Link& /*link*/) { return {}; }
    /// As analytics hear of it.
    virtual bool HasPrice(const Link& link) const;
    /// Whether the screen closes once the link has been taken.
    virtual bool EndsMiniGame(const Link& link) const = 0;
    /// After a refusal. Unless this leaves the state, it waits for the next link.
    virtual void ReturnToChoices() = 0;

    ChoiceRunner& Choices() const { return _choices; }

    template <class TDrawState>
    void DrawAgain() {
        _choices.ReloadPassage();
        Machine().EnterState<TDrawState>();
    }

private:
    Engine::Task<> WorkAsync(Engine::CancellationToken token) final { return WaitInputAsync(std::move(token)); }
    Engine::Task<> WaitInputAsync(Engine::CancellationToken token);
    Engine::Task<> CommitAsync(Link link, Engine::CancellationToken token);

    ChoiceRunner& _choices;
    StoryProgress& _progress;
};

} // namespace Game
