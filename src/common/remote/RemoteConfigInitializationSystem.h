#pragma once

#include "common/remote/RemoteConfig.h"
#include "common/startup/IGameInitializable.h"

namespace Engine {
class FrameLoop;
class IClock;
} // namespace Engine

namespace Corvantis::Common {

class AppServicesInitializationSystem;

/// Fetches and activates the remote values. Without a connection the game starts on those that it had.
class RemoteConfigInitializationSystem final : public GameInitializable {
public:
    using IndirectDependsOn = AppServicesInitializationSystem;

    RemoteConfigInitializationSystem(const RemoteConfig& config, IRemoteConfigSdk& sdk, Engine::FrameLoop& loop,
                                     const Engine::IClock& clock)
        : _config(config), _sdk(sdk), _loop(loop), _clock(clock) {}

    Engine::Task<> InitializeAsync() override;

private:
    Engine::Task<> Fetch();
    Engine::Task<> Activate();

    const RemoteConfig& _config;
    IRemoteConfigSdk& _sdk;
    Engine::FrameLoop& _loop;
    const Engine::IClock& _clock;
};

} // namespace Corvantis::Common
