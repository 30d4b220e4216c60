#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ContainerBuilder;
}

namespace Game {

/// At the root of a template, adds registrations for the components under it. See GameFactory::Instantiate.
class SceneScope : public Engine::Component {
public:
    virtual void Configure(Engine::ContainerBuilder& /*builder*/) {}
};

} // namespace Game
