/*
 * Supplies the drawing step of the shared mini-game draw state for speech passages.
 */
#pragma once

#include "minigames/host/MiniGameDrawState.h"
#include "minigames/speech/SpeechScreen.h"

namespace Game {

class SpeechDrawState final : public MiniGameDrawState {
public:
    SpeechDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& storyEngine,
                    INavigationService& navigation, SpeechScreen& screen, const HudScreen& hud,
                    const Engine::Locales& locales);

private:
    Engine::Task<> DrawAsync(Engine::CancellationToken token) override;

    // The same screen that the base gets, kept by its own type for the calls that only a speech
    // needs.
    SpeechScreen& _speech;
    const Engine::Locales& _locales;
};

using SpeechExecutorState = MiniGameExecutorState<SpeechDrawState>;

} // namespace Game
