#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Starts the game once its scope has been built, and then removes itself.
class GameInitializer final : public Engine::Component {
public:
    void Construct(Engine::Scope& objectResolver) { _objectResolver = &objectResolver; }

private:
    void OnCreated() override { Forget(StartGame()); }
    Engine::Task<> StartGame();

    Engine::Scope* _objectResolver = nullptr;
};

} // namespace Game
