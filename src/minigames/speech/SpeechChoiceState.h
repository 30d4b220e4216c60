/*
 * Plugs the speech screen into the shared choice state: the screen gives out the submitted links
 * and knows which of them is the continuation.
 */
#pragma once

#include "minigames/host/MiniGameChoiceState.h"
#include "minigames/speech/SpeechScreen.h"

namespace Game {

class SpeechChoiceState final : public MiniGameChoiceState {
public:
    SpeechChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                      INavigationService& navigation, SpeechScreen& screen, const HudScreen& hud)
        : MiniGameChoiceState(machine, choices, progress, navigation, screen, hud), _speech(screen) {}

private:
    const IStoryChoiceSource& ChoiceSource() const override { return _speech; }
    bool EndsMiniGame(const Link& link) const override { return _speech.IsContinuation(link); }
    // The screen stops accepting after one link, so without this call the buttons still on show
    // would stay dead.
    void ReturnToChoices() override { _speech.EnableChoices(); }

    SpeechScreen& _speech;
};

} // namespace Game
