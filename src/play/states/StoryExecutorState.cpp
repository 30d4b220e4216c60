/*
 * Enters the story loop, on the first pass by way of StoryInitializeState, which opens the HUD
 * with its story section hidden.
 */
#include "play/states/StoryExecutorState.h"

#include "play/hud/HudScreen.h"
#include "play/states/StoryStartState.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

void StoryExecutorState::OnEnter() {
    if (_data.Initialized) {
        Machine().EnterState<StoryStartState>();
    } else {
        Machine().EnterState<StoryInitializeState>();
    }
}

void StoryInitializeState::OnEnter() {
    _navigation.Open<HudScreen>(false);
    Forget(_hud.StorySection().Hide(false));
    // From now on StoryExecutorState goes straight to StoryStartState.
    _data.Initialized = true;
    Machine().EnterState<StoryStartState>();
}

} // namespace Game
