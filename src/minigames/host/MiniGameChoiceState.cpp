#include "minigames/host/MiniGameChoiceState.h"

#include "minigames/host/IStoryChoiceSource.h"
#include "play/states/SwitchState.h"
#include "play/story/StoryProgress.h"
#include "play/story/StoryQueries.h"
#include "shell/navigation/INavigationService.h"
#include "shell/screens/BaseScreen.h"

namespace Game {

using namespace Engine;

MiniGameChoiceState::MiniGameChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                                         INavigationService& navigation, const BaseClosableScreen& screen)
    : GameplayState(machine), _choices(choices), _progress(progress), _navigation(navigation), _screen(screen) {}

bool MiniGameChoiceState::HasPrice(const Link& link) const {
    return HasTopLevelPrice(link.Hook);
}

void MiniGameChoiceState::OnEnter() {
    Forget(WaitInputAsync(ExitStateCancelationToken()));
}

Task<> MiniGameChoiceState::WaitInputAsync(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const auto picked = ChoiceSource().ChoiceCommand();
        const auto link = co_await picked.Next(token);
        switch (co_await _choices.Take(link, token, RulesFor(link))) {
        case ChoiceOutcome::Taken: co_return co_await CommitAsync(link, token);
        case ChoiceOutcome::NotOffered: co_return;
        case ChoiceOutcome::Refused: ReturnToChoices();
        }
    }
}

Task<> MiniGameChoiceState::CommitAsync(Link link, CancellationToken token) {
    _progress.Commit(link, HasPrice(link));
    if (EndsMiniGame(link)) co_await _navigation.CloseIfShown(&typeid(_screen));
    if (!token.IsCancellationRequested()) Machine().EnterState<SwitchState>();
}

} // namespace Game
