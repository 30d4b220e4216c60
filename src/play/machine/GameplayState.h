/*
 * Two bases for states, entered without or with a payload. Enter is final in both, so that the
 * exit token is always renewed before OnEnter runs and work started there gets the token of this
 * visit.
 */
#pragma once

#include "play/machine/GameplayStateMachine.h"

namespace Game {

class GameplayState : public BaseGameplayState, public IState {
public:
    explicit GameplayState(GameplayStateMachine& gameplayStateMachine) : BaseGameplayState(gameplayStateMachine) {}

    void Enter() final {
        BeginVisit();
        OnEnter();
    }

protected:
    virtual void OnEnter() = 0;
};

template <class TPayload>
class PayloadedGameplayState : public BaseGameplayState, public IPayloadedState<TPayload> {
public:
    explicit PayloadedGameplayState(GameplayStateMachine& gameplayStateMachine)
        : BaseGameplayState(gameplayStateMachine) {}

    void Enter(TPayload payload) final {
        BeginVisit();
        OnEnter(std::move(payload));
    }

protected:
    virtual void OnEnter(TPayload payload) = 0;
};

} // namespace Game
