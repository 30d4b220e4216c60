/*
 * Finds the scene's root and injects a new instance from a child scope made for it.
 */
#include "shell/GameFactory.h"

#include "engine/scene/Scene.h"
#include "shell/SceneScope.h"

namespace Game {

using namespace Engine;

Node& GameFactory::SceneRoot() const {
    return _lifetimeScope.Resolve<Scene>().Root();
}

void GameFactory::Inject(Node& instance, const ExtraArgs& extraArgs) {
    instance.Inject(_lifetimeScope.CreateChild([&](ContainerBuilder& builder) {
        // The template's own registrations go in first, then the caller's; either may be absent.
        if (auto* ownScope = instance.Find<SceneScope>()) ownScope->Configure(builder);
        if (extraArgs) extraArgs(builder);
    }));
}

} // namespace Game
