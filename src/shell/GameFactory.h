#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Node.h"

namespace Game {

/// Makes objects in fresh child scopes of its own scope, where they live as long as that scope does.
class GameFactory final {
public:
    using ExtraArgs = Engine::Scope::Configuration;

    explicit GameFactory(Engine::Scope& lifetimeScope) : _lifetimeScope(lifetimeScope) {}

    template <class T>
    T& Create(const ExtraArgs& extraArgs = {}) {
        const auto registerItself = [](Engine::ContainerBuilder& builder) { builder.Register<T>(); };
        return _lifetimeScope.CreateChild(extraArgs).CreateChild(registerItself).template Resolve<T>();
    }

    /// Builds the template under the parent, or else under the scene's root, and injects its components.
    template <class T>
    T& Instantiate(const Engine::Template<T>& build, Engine::Node* parent = nullptr, const ExtraArgs& extraArgs = {}) {
        T& instance = build(parent ? *parent : SceneRoot());
        Inject(instance.Owner(), extraArgs);
        return instance;
    }

private:
    Engine::Node& SceneRoot() const;
    void Inject(Engine::Node& instance, const ExtraArgs& extraArgs);

    Engine::Scope& _lifetimeScope;
};

} // namespace Game
