#include "minigames/host/MiniGameState.h"

#include "engine/async/Failure.h"
#include "play/hud/HudScreen.h"
#include "shell/navigation/INavigationService.h"
#include "shell/screens/BaseScreen.h"

namespace Game {

using namespace Engine;

MiniGameState::MiniGameState(GameplayStateMachine& machine, INavigationService& navigation,
                             const BaseClosableScreen& screen, const HudScreen& hud)
    : GameplayState(machine), _navigation(navigation), _screen(screen), _hud(hud) {}

StorySection& MiniGameState::StoryPanel() const {
    return _hud.StorySection();
}

Task<> MiniGameState::CloseScreen() const {
    return _navigation.CloseIfShown(&typeid(_screen));
}

void MiniGameState::OnEnter() {
    Forget(WorkOrCloseAsync(ExitStateCancelationToken()));
}

void MiniGameState::OnExit() {
    _hud.UnplayableNotice().SetActive(false);
}

Task<> MiniGameState::WorkOrCloseAsync(CancellationToken token) {
    try {
        co_await WorkAsync(token);
    } catch (...) {
        LogCurrentFailure();
    }
    if (token.IsCancellationRequested()) co_return;
    co_await LeaveTheHudAlone();
    // The player may have restarted while the screen closed.
    if (!token.IsCancellationRequested()) _hud.UnplayableNotice().SetActive(true);
}

// The story panel may still show the choices of the passage before, and no state would answer them.
Task<> MiniGameState::LeaveTheHudAlone() const {
    co_await StoryPanel().Hide(false);
    co_await StoryPanel().Clear();
    co_await CloseScreen();
}

} // namespace Game
