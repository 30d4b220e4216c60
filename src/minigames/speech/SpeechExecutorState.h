/*
 * Passes straight on to the speech draw state when it is entered, and does nothing else.
 */
#pragma once

#include "minigames/speech/SpeechDrawState.h"

namespace Game {

class SpeechExecutorState final : public GameplayState {
public:
    explicit SpeechExecutorState(GameplayStateMachine& machine) : GameplayState(machine) {}

private:
    void OnEnter() override { Machine().EnterState<SpeechDrawState>(); }
};

} // namespace Game
