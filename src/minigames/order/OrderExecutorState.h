/*
 * Passes straight on to OrderDrawState when it is entered, and keeps nothing of its own.
 */
#pragma once

#include "minigames/order/OrderDrawState.h"

namespace Game {

class OrderExecutorState final : public GameplayState {
public:
    explicit OrderExecutorState(GameplayStateMachine& machine) : GameplayState(machine) {}

private:
    void OnEnter() override { Machine().EnterState<OrderDrawState>(); }
};

} // namespace Game
