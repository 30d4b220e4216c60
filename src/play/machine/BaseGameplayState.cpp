/*
 * Gives each visit to a state its own cancellation source, which both Exit and Dispose cancel.
 */
#include "play/machine/BaseGameplayState.h"

#include "engine/async/FrameLoop.h"
#include "play/machine/GameplayStateMachine.h"

namespace Game {

using namespace Engine;

BaseGameplayState::BaseGameplayState(GameplayStateMachine& gameplayStateMachine)
    : _gameplayStateMachine(gameplayStateMachine) {}

CancellationToken BaseGameplayState::ExitStateCancelationToken() const {
    return _exitCTS ? _exitCTS->Token() : CancellationToken();
}

void BaseGameplayState::Exit() {
    // Cancelled first, so that OnExit already finds the visit's token cancelled.
    CancelVisit();
    OnExit();
}

void BaseGameplayState::Dispose() {
    // OnExit is not called here, so a state's cleanup there runs only on a regular exit.
    CancelVisit();
}

void BaseGameplayState::Forget(Task<> work) const {
    _gameplayStateMachine.Loop().Forget(std::move(work));
}

void BaseGameplayState::CancelVisit() const {
    if (_exitCTS) _exitCTS->Cancel();
}

} // namespace Game
