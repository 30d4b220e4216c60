#pragma once

#include "minigames/host/MiniGameState.h"
#include "minigames/selector/CharacterOffer.h"

namespace Game {

class CharacterSelectorScreen;
class ChoiceRunner;

/// Opens the selector until a character has been taken. Saving is left to the passage that follows.
class CharacterSelectorExecutorState final : public MiniGameState {
public:
    CharacterSelectorExecutorState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine,
                                   INavigationService& navigation, const CharacterSelectorScreen& screen,
                                   ChoiceRunner& choices, const HudScreen& hud);

private:
    Engine::Task<> WorkAsync(Engine::CancellationToken token) override;
    Engine::Task<bool> Take(CharacterOffer::Group group, std::string id, Engine::CancellationToken token);

    Corvantis::Story::StoryEngine& _storyEngine;
    ChoiceRunner& _choices;
};

} // namespace Game
