#include "minigames/host/MiniGameState.h"

#include "engine/async/Failure.h"
#include "shell/navigation/INavigationService.h"
#include "shell/screens/BaseScreen.h"

namespace Game {

using namespace Engine;

MiniGameState::MiniGameState(GameplayStateMachine& machine, INavigationService& navigation,
                             const BaseClosableScreen& screen)
    : GameplayState(machine), _navigation(navigation), _screen(screen) {}

Task<> MiniGameState::CloseScreen() const {
    return _navigation.CloseIfShown(&typeid(_screen));
}

void MiniGameState::OnEnter() {
    Forget(WorkOrCloseAsync(ExitStateCancelationToken()));
}

Task<> MiniGameState::WorkOrCloseAsync(CancellationToken token) {
    try {
        co_await WorkAsync(token);
    } catch (...) {
        LogCurrentFailure();
    }
    if (!token.IsCancellationRequested()) co_await CloseScreen();
}

} // namespace Game
