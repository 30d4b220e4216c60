#pragma once

#include "engine/async/Task.h"

namespace Engine {
class Scope;
}

namespace Game {

/// Runs the application scope's start-up behind the curtain, and then loads the game scene.
class Bootstrap final {
public:
    explicit Bootstrap(Engine::Scope& scope) : _scope(scope) {}

    /// False when a start-up step stopped the run. The game scene is then not loaded.
    Engine::Task<bool> Run() const;

private:
    Engine::Scope& _scope;
};

} // namespace Game
