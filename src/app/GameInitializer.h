#pragma once

#include "engine/scene/Component.h"

namespace Game {

class GameplayStateMachine;

/// Starts the game once its scope has been built, and then removes itself.
class GameInitializer final : public Engine::Component {
public:
    void Construct(Engine::Scope& objectResolver, GameplayStateMachine& gameplayStateMachine) {
        _objectResolver = &objectResolver;
        _gameplayStateMachine = &gameplayStateMachine;
    }

private:
    void OnCreated() override { Forget(StartGame()); }
    Engine::Task<> StartGame();

    Engine::Scope* _objectResolver = nullptr;
    GameplayStateMachine* _gameplayStateMachine = nullptr;
};

} // namespace Game
