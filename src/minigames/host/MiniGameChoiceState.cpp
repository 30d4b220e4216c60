/*
 * Waits for a picked link, runs it through ChoiceRunner and, once it is taken, commits progress
 * and enters SwitchState. One task does this from start to end. Subclasses supply the source of
 * links, the rules and the way back after a refusal.
 */
#include "minigames/host/MiniGameChoiceState.h"

#include "minigames/host/IStoryChoiceSource.h"
#include "play/states/SwitchState.h"
#include "play/story/StoryProgress.h"
#include "play/story/StoryQueries.h"

namespace Game {

using namespace Engine;

MiniGameChoiceState::MiniGameChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                                         INavigationService& navigation, const BaseClosableScreen& screen,
                                         const HudScreen& hud)
    : MiniGameState(machine, navigation, screen, hud), _choices(choices), _progress(progress) {}

bool MiniGameChoiceState::HasPrice(const Link& link) const {
    return HasTopLevelPrice(link.Hook);
}

Task<> MiniGameChoiceState::WaitInputAsync(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const auto picked = ChoiceSource().ChoiceCommand();
        const auto link = co_await picked.Next(token);
        switch (co_await _choices.Take(link, token, RulesFor(link))) {
        case ChoiceOutcome::Taken: co_return co_await CommitAsync(link, token);
        // Ending without entering a state makes MiniGameState close the screen and show its
        // notice.
        case ChoiceOutcome::NotOffered: co_return;
        case ChoiceOutcome::Refused: ReturnToChoices();
        }
    }
}

Task<> MiniGameChoiceState::CommitAsync(Link link, CancellationToken token) {
    _progress.Commit(link, HasPrice(link));
    if (EndsMiniGame(link)) co_await CloseScreen();
    // The state may have been left while the screen closed, and entering SwitchState then would
    // override that move.
    if (!token.IsCancellationRequested()) Machine().EnterState<SwitchState>();
}

} // namespace Game
