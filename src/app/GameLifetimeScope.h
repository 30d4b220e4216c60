#pragma once

#include "play/animations/BoardConfig.h"

namespace Engine {
class ContainerBuilder;
class Node;
class Scope;
} // namespace Engine

namespace Game {

class BackgroundView;
class CharacterView;
class Kit;

/// From back to front.
struct ViewsConfig {
    Game::BackgroundView& BackgroundView;
    Game::CharacterView& CharacterView;
    Engine::Node& ScreensParent;
};

/// Builds the game scene, and the child scope that holds its screens, views and gameplay services.
class GameLifetimeScope final {
public:
    GameLifetimeScope(Engine::Scope& parent, Engine::Node& scene);

    /// Throws when a screen has no template in the variant that was chosen for it.
    void Build() const;

private:
    void Configure(Engine::ContainerBuilder& builder) const;
    void RegisterViews(Engine::ContainerBuilder& builder) const;
    void RegisterBoard(Engine::ContainerBuilder& builder) const;
    void RegisterMini(Engine::ContainerBuilder& builder) const;
    static void RegisterProcessors(Engine::ContainerBuilder& builder);
    void RegisterGameplay(Engine::ContainerBuilder& builder) const;

    Engine::Scope& _parent;
    Engine::Node& _scene;
    const Kit& _kit;
    ViewsConfig _viewsConfig;
    BoardConfig _boardConfig;
};

} // namespace Game
