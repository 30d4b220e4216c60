#pragma once

#include "app/ConfigFolder.h"
#include "app/Platform.h"

namespace Engine {
class ContainerBuilder;
}

namespace Game {

class Curtain;
class Kit;

/// What lives for the whole run. The order of registration is that of the start-up steps and of the save file.
class ProjectLifetimeScope final {
public:
    ProjectLifetimeScope(const Platform& platform, const Kit& kit, Curtain& curtain)
        : _platform(platform),
          _config{platform.Files, platform.ContentFolder / "config"},
          _kit(kit),
          _curtain(curtain) {}

    /// Throws, naming the file and the member, when a setting is missing or malformed.
    void Configure(Engine::ContainerBuilder& builder) const;

private:
    void SetupEnvironment(Engine::ContainerBuilder& builder) const;
    void RegisterCommon(Engine::ContainerBuilder& builder) const;
    void RegisterConfigs(Engine::ContainerBuilder& builder) const;
    void RegisterWallet(Engine::ContainerBuilder& builder) const;
    void RegisterDummy(Engine::ContainerBuilder& builder) const;
    void RegisterStory(Engine::ContainerBuilder& builder) const;
    static void RegisterTimer(Engine::ContainerBuilder& builder);

    const Platform& _platform;
    ConfigFolder _config;
    const Kit& _kit;
    Curtain& _curtain;
};

} // namespace Game
