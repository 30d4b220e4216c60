#pragma once

#include "minigames/cards/CardKinds.h"
#include "play/machine/GameplayState.h"
#include "story/StoryEngine.h"

namespace Game {

class ChoiceRunner;
class HudScreen;
class INavigationService;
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
class CardDrawState final : public GameplayState {
public:
    CardDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine, HudScreen& hud,
                  Kind::Screen& screen, INavigationService& navigation, StoryProgress& progress)
        : GameplayState(machine),
          _storyEngine(storyEngine),
          _hud(hud),
          _screen(screen),
          _navigation(navigation),
          _progress(progress) {}

private:
    void OnEnter() override;
    Engine::Task<> DrawAsync(Engine::CancellationToken token);

    Corvantis::Story::StoryEngine& _storyEngine;
    HudScreen& _hud;
    Kind::Screen& _screen;
    INavigationService& _navigation;
    StoryProgress& _progress;
};

/// Waits, with the story at the end of the source passage, until a card is taken or the player leaves the screen.
template <class Kind>
class CardChoiceState final : public GameplayState {
public:
    CardChoiceState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine, Kind::Screen& screen,
                    INavigationService& navigation, ChoiceRunner& choices, StoryProgress& progress)
        : GameplayState(machine),
          _storyEngine(storyEngine),
          _screen(screen),
          _navigation(navigation),
          _choices(choices),
          _progress(progress) {}

private:
    void OnEnter() override;
    Engine::Task<> WaitInputAsync(Engine::CancellationToken token);

    /// Each card that the player selects, and none when the screen is closed.
    Engine::Observable<std::optional<InfoCard>> Actions() const;
    Engine::Task<> Finish(Corvantis::Story::Nodes::Link selectLink, Engine::CancellationToken token);
    void SwitchCard(const InfoCard& card);
    void ReturnToSource();

    Corvantis::Story::StoryEngine& _storyEngine;
    Kind::Screen& _screen;
    INavigationService& _navigation;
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
