#pragma once

#include "minigames/selector/CharacterOffer.h"
#include "play/machine/GameplayState.h"

namespace Game {

class ChoiceRunner;
class INavigationService;

/// Opens the selector until a character has been taken. Saving is left to the passage that follows.
class CharacterSelectorExecutorState final : public GameplayState {
public:
    CharacterSelectorExecutorState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine,
                                   INavigationService& navigationService, ChoiceRunner& choices);

private:
    void OnEnter() override;
    Engine::Task<> WorkAsync(Engine::CancellationToken token);
    Engine::Task<bool> Take(CharacterOffer::Group group, std::string id, Engine::CancellationToken token);

    Corvantis::Story::StoryEngine& _storyEngine;
    INavigationService& _navigationService;
    ChoiceRunner& _choices;
};

} // namespace Game
