#pragma once

#include "minigames/cards/CardKinds.h"
#include "minigames/host/MiniGameDrawState.h"

namespace Game {

class ChoiceRunner;
class StoryProgress;

/// Sends a card's passage to the cards, and the passage that lists them to the story loop.
template <class Kind>
class CardExecutorState final : public GameplayState {
public:
    CardExecutorState(GameplayStateMachine& machine, const Corvantis::Story::StoryEngine& engine)
        : GameplayState(machine), _engine(engine) {}

private:
    void OnEnter() override;

    const Corvantis::Story::StoryEngine& _engine;
};

/// Builds the cards and opens their screen at the one that the story has reached. An open screen is left as it is.
template <class Kind>
class CardDrawState final : public MiniGameDrawState {
public:
    CardDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine, const HudScreen& hud,
                  const Kind::Screen& screen, INavigationService& navigation, StoryProgress& progress)
        : MiniGameDrawState(machine, storyEngine, navigation, screen, hud), _progress(progress) {}

private:
    Engine::Task<> DrawAsync(Engine::CancellationToken token) override;

    StoryProgress& _progress;
};

/// Waits, with the story at the end of the source passage, until a card is taken or the player leaves the screen.
template <class Kind>
class CardChoiceState final : public MiniGameState {
public:
    CardChoiceState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine,
                    const Kind::Screen& screen, INavigationService& navigation, ChoiceRunner& choices,
                    StoryProgress& progress, const HudScreen& hud)
        : MiniGameState(machine, navigation, screen, hud),
          _storyEngine(storyEngine),
          _cardScreen(screen),
          _choices(choices),
          _progress(progress) {}

private:
    Engine::Task<> WorkAsync(Engine::CancellationToken token) override { return WaitInputAsync(std::move(token)); }
    Engine::Task<> WaitInputAsync(Engine::CancellationToken token);

    /// Each card that the player selects, and none when the screen is closed.
    Engine::Observable<std::optional<InfoCard>> Actions() const;
    Engine::Task<> CommitAsync(Corvantis::Story::Nodes::Link selectLink, Engine::CancellationToken token);
    void SwitchCard(const InfoCard& card);
    void ReturnToSource();

    Corvantis::Story::StoryEngine& _storyEngine;
    const Kind::Screen& _cardScreen;
    ChoiceRunner& _choices;
    StoryProgress& _progress;
};

using HireExecutorState = CardExecutorState<HireCards>;
using HireDrawState = CardDrawState<HireCards>;
using HireChoiceState = CardChoiceState<HireCards>;

using InfoExecutorState = CardExecutorState<InfoCards>;
using InfoDrawState = CardDrawState<InfoCards>;
using InfoChoiceState = CardChoiceState<InfoCards>;

extern template class CardExecutorState<HireCards>;
extern template class CardExecutorState<InfoCards>;

} // namespace Game
