/*
 * Forwards at once to TweetDrawState when entered, and keeps no data of its own.
 */
#pragma once

#include "minigames/tweet/TweetDrawState.h"

namespace Game {

class TweetExecutorState final : public GameplayState {
public:
    explicit TweetExecutorState(GameplayStateMachine& machine) : GameplayState(machine) {}

private:
    void OnEnter() override { Machine().EnterState<TweetDrawState>(); }
};

} // namespace Game
