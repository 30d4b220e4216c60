#pragma once

#include "engine/di/ContainerBuilder.h"
#include "play/machine/BaseGameplayState.h"
#include "play/machine/BaseStateMachine.h"
#include "shell/GameFactory.h"

namespace Engine {
class FrameLoop;
}

namespace Game {

/// States need no registration: their constructors' parameters come from the game scope.
class GameplayStateMachine final : public BaseStateMachine<BaseGameplayState, GameplayStateMachine> {
public:
    GameplayStateMachine(GameFactory& gameFactory, Engine::FrameLoop& loop) : _gameFactory(gameFactory), _loop(loop) {}

    /// The loop on which the states' work runs.
    Engine::FrameLoop& Loop() const { return _loop; }

private:
    friend BaseStateMachine;

    template <class TState>
    TState& CreateState() {
        return _gameFactory.Create<TState>(
            [this](Engine::ContainerBuilder& builder) { builder.RegisterInstance(*this); });
    }

    GameFactory& _gameFactory;
    Engine::FrameLoop& _loop;
};

} // namespace Game
