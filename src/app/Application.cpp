#include "app/Application.h"

#include "app/Bootstrap.h"
#include "app/ProjectLifetimeScope.h"
#include "base/Log.h"
#include "engine/async/Failure.h"
#include "engine/device/IClock.h"
#include "engine/device/IDevice.h"
#include "engine/device/IFileSystem.h"
#include "engine/device/IRandom.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/draw/IRenderer.h"
#include "platform/curl/CurlWebClient.h"
#include "play/story/StoryInitializationSystem.h"
#include "templates/CurtainTemplate.h"

namespace Game {

using namespace Engine;

namespace {

/// Beside the save, the language that the player chose in the menu.
std::filesystem::path ChoiceOfLanguage(const IDevice& device) {
    const auto folder = device.DataFolder();
    return folder.empty() ? folder : folder / "language.txt";
}

} // namespace

Application::Application(Platform platform)
    : _platform(std::move(platform)),
      _loop(_platform.Clock),
      _catalogue(_platform.Files, _platform.ContentFolder),
      _locales(_platform.Files, _platform.ContentFolder, _platform.Device.PreferredLocales(),
               ChoiceOfLanguage(_platform.Device)),
      _kit(_catalogue, _locales),
      _scene(_loop, _platform.Fonts) {
    // Ahead of the start-up steps, because the curtain reports their failure in the player's language.
    _loop.Forget(_locales.InitializeAsync());
    Start();
}

Application::~Application() {
    Shutdown();
}

void Application::RunFrame(IRenderer& renderer) {
    if (std::exchange(_retryRequested, false)) {
        Shutdown();
        _loop.Reopen();
        Start();
    }
    _scene.SetCanvasSize(renderer.CanvasSize());
    _loop.Tick();
    renderer.Present(_scene.Draw());
}

void Application::Start() {
    auto& curtain = BuildCurtain(_scene.Root(), _kit);
    curtain.Keep(curtain.RetryRequested().Subscribe([this] { _retryRequested = true; }));
    _loop.Forget(Launch(&curtain));
}

Task<> Application::Launch(Curtain* curtain) {
    try {
        if (!LockDataFolder()) co_return curtain->ShowFailure(StartFailure::DataFolderInUse);
        _scope = Scope::Build([&](ContainerBuilder& builder) {
            RegisterEngine(builder);
            ProjectLifetimeScope(_platform, _kit, *curtain).Configure(builder);
        });
        if (co_await Bootstrap(*_scope).Run()) co_return;
    } catch (...) {
        LogCurrentFailure();
    }
    curtain->ShowFailure(WhyNotStarted());
}

// Two games on one folder would each replace the other's progress with their own.
bool Application::LockDataFolder() {
    if (_dataFolderLock) return true;
    const auto folder = _platform.Device.DataFolder();
    try {
        _dataFolderLock = _platform.Files.TryLock(folder / LockFileName);
    } catch (const std::exception& failure) {
        // Such a folder takes no save either, which the player is told, and play goes on.
        Base::Log::Warning("The data folder cannot be locked: {}", failure.what());
        _dataFolderLock.emplace();
    }
    if (!_dataFolderLock) {
        Base::Log::Error("{} is in use by another game", folder.string());
        return false;
    }
    RunLoggingFailure([&] { _platform.Files.RemoveDrafts(folder); });
    return true;
}

StartFailure Application::WhyNotStarted() const {
    try {
        return _scope ? _scope->Resolve<StoryInitializationSystem>().Failure() : StartFailure::Other;
    } catch (const std::exception&) {
        // The scope broke before the story's turn came.
        return StartFailure::Other;
    }
}

void Application::RegisterEngine(ContainerBuilder& builder) {
    builder.RegisterInstance(_platform.Clock);
    builder.RegisterInstance(_platform.Device);
    builder.RegisterInstance(_platform.Files);
    builder.RegisterInstance(_platform.Random);
    builder.RegisterInstance(_loop);
    builder.RegisterInstance(_catalogue);
    builder.RegisterInstance(_locales);
    builder.RegisterInstance(_kit);
    builder.RegisterInstance(_scene);
    builder
        .RegisterFactory<CurlWebClient>([this](Scope&) {
            return std::make_shared<CurlWebClient>(_loop, _platform.Files, _platform.ContentFolder, _platform.Web);
        })
        .As<IWebClient>();
}

// Tasks refer to nodes and services, and nodes to services, so each goes before what it refers to.
void Application::Shutdown() {
    _loop.Stop();
    _scene.Clear();
    _scope.reset();
}

} // namespace Game
