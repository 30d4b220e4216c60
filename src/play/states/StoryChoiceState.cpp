/*
 * Waits for the player's link, has ChoiceRunner take it, and on success commits it and enters
 * SwitchState.
 */
#include "play/states/StoryChoiceState.h"

#include "play/hud/HudScreen.h"
#include "play/states/SwitchState.h"
#include "play/story/ChoiceRunner.h"
#include "play/story/StoryProgress.h"
#include "play/timers/ITimerService.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

void StoryChoiceState::OnEnter() {
    Forget(WaitForChoice(ExitStateCancelationToken()));
}

Task<> StoryChoiceState::WaitForChoice(CancellationToken token) {
    for (;;) {
        const auto link = co_await _hud.ChangeStoryPositionCommand().Next(token);
        const auto outcome = co_await _choices.Take(link, token);
        // A refused choice goes back to the top of the loop and waits for another link, since the
        // engine has been put back and its choices still stand.
        if (outcome == ChoiceOutcome::Taken) co_return Commit(link);
        if (outcome == ChoiceOutcome::NotOffered) co_return;
    }
}

void StoryChoiceState::Commit(const Nodes::Link& link) {
    _progress.Commit(link);
    _timers.RemoveFinished();
    Machine().EnterState<SwitchState>();
}

} // namespace Game
