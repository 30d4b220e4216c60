#pragma once

#include "engine/async/Task.h"
#include "play/machine/IState.h"

#include <optional>

namespace Game {

class GameplayStateMachine;

/// A state lives as long as the game scene. Only its exit token is new on each visit.
class BaseGameplayState : public IExitableState {
public:
    explicit BaseGameplayState(GameplayStateMachine& gameplayStateMachine);

    /// Cancelled when the current visit ends. Before the first visit it is a token that never is.
    Engine::CancellationToken ExitStateCancelationToken() const;

    void Exit() final;
    void Dispose();

protected:
    virtual void OnExit() {}

    void BeginVisit() { _exitCTS.emplace(); }
    GameplayStateMachine& Machine() const { return _gameplayStateMachine; }

    /// Lets the state's work run on. Its failure is logged; its cancellation is not.
    void Forget(Engine::Task<> work) const;

private:
    void CancelVisit() const;

    std::optional<Engine::CancellationTokenSource> _exitCTS;
    GameplayStateMachine& _gameplayStateMachine;
};

} // namespace Game
