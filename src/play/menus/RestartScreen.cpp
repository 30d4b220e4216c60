#include "play/menus/RestartScreen.h"

#include "engine/ui/Button.h"
#include "play/states/RestartState.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

using namespace Engine;

// Until it closes, not only until it hides: a screen that opens over the question leaves it on top again.
void RestartScreen::OnOpen() {
    ClosedDisposables.Add(_parts.DeclineButton.Clicked().Subscribe([this] { CloseSelf(); }));
    ClosedDisposables.Add(_parts.ConfirmButton.Clicked().Subscribe([this] { Forget(Confirm()); }));
}

Task<> RestartScreen::Confirm() {
    co_await NavigationService().CloseIfShown(&typeid(*this));
    _gameplayStateMachine->EnterState<RestartState>();
}

} // namespace Game
