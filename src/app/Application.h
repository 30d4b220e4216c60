#pragma once

#include "app/Platform.h"
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "templates/Kit.h"

#include <memory>

namespace Engine {
class IRenderer;
}

namespace Game {

class Curtain;
enum class StartFailure;

/// The whole game, from its curtain to an orderly quit when it is destroyed.
class Application final {
public:
    /// Throws when the content is too broken even to show the curtain. Any later failure is shown on the curtain.
    explicit Application(Platform platform);
    ~Application();

    void RunFrame(Engine::IRenderer& renderer);

    Engine::Scene& Stage() { return _scene; }
    /// The application scope. Null when the settings could not be read.
    Engine::Scope* Services() { return _scope.get(); }
    const Engine::ContentCatalogue& Catalogue() const { return _catalogue; }
    Engine::Locales& Locales() { return _locales; }

private:
    void Start();
    Engine::Task<> Launch(Curtain* curtain);
    StartFailure WhyNotStarted() const;
    void RegisterEngine(Engine::ContainerBuilder& builder);
    void Shutdown();

    Platform _platform;
    Engine::FrameLoop _loop;
    Engine::ContentCatalogue _catalogue;
    Engine::Locales _locales;
    Kit _kit;
    Engine::Scene _scene;
    std::unique_ptr<Engine::Scope> _scope;
    bool _retryRequested = false;
};

} // namespace Game
