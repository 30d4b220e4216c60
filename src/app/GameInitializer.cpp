/*
 * Finishes the game scope's own initialisation before the first gameplay state is entered, then
 * removes the component that ran it.
 */
#include "app/GameInitializer.h"

#include "common/CommonDiExtensions.h"
#include "play/states/InitializationState.h"

namespace Game {

using namespace Engine;

Task<> GameInitializer::StartGame() {
    co_await Corvantis::Common::CommonDiExtensions::InitializeAsync(*_objectResolver, false);
    _gameplayStateMachine->EnterState<InitializationState>();
    DestroyComponent();
}

} // namespace Game
