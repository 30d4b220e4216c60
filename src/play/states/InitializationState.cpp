/*
 * Logs the start of the story under its title, opens the HUD, and then enters StartState.
 */
#include "play/states/InitializationState.h"

#include "play/analytics/GameEvents.h"
#include "play/hud/HudScreen.h"
#include "play/states/StartState.h"

namespace Game {

void InitializationState::OnEnter() {
    _analytics.LogEvent(Events::Story::Start(_storyData.Story->Title));
    _navigation.Open<HudScreen>(false);
    Machine().EnterState<StartState>();
}

} // namespace Game
