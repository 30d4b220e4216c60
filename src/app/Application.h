#pragma once

#include "app/Platform.h"
#include "base/Subscription.h"
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "templates/Kit.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class IRenderer;
}

namespace Game {

class Curtain;
enum class StartFailure;

/// The whole game, from its curtain to an orderly quit when it is destroyed.
class Application final {
public:
    /// In the data folder: whoever holds the lock on it is the one game that uses the folder.
    static constexpr std::string_view LockFileName = "game.lock";

    /// Throws when the content is too broken even to show the curtain. Any later failure is shown on the curtain.
    explicit Application(Platform platform);
    ~Application();

    void RunFrame(Engine::IRenderer& renderer);

    Engine::Scene& Stage() { return _scene; }
    /// The application scope. Null when the settings could not be read.
    Engine::Scope* Services() { return _scope.get(); }
    const Engine::ContentCatalogue& Catalogue() const { return _catalogue; }
    /// While another game holds the data folder, this one writes nothing there, and says so.
    bool IsDataFolderInUse() const { return !_dataFolderLock; }
    Engine::Locales& Locales() { return _locales; }

private:
    void Start();
    Engine::Task<> Launch(Curtain* curtain);
    bool LockDataFolder();
    StartFailure WhyNotStarted() const;
    void RegisterEngine(Engine::ContainerBuilder& builder);
    void Shutdown();

    Platform _platform;
    /// Held from the first start that takes it to the end, across every retry, and let go of last. Empty where the
    /// folder takes no lock, and so no save either.
    std::optional<Base::Subscription> _dataFolderLock;
    Engine::FrameLoop _loop;
    Engine::ContentCatalogue _catalogue;
    Engine::Locales _locales;
    Kit _kit;
    Engine::Scene _scene;
    std::unique_ptr<Engine::Scope> _scope;
    bool _retryRequested = false;
};

} // namespace Game
