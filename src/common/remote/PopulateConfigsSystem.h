#pragma once

#include "common/remote/IRemotable.h"
#include "common/remote/IRemoteService.h"
#include "common/startup/IGameInitializable.h"
#include "engine/di/Scope.h"

namespace Corvantis::Common {

/// Hands each remotable configuration the text stored under its key. A text that its configuration cannot read is
/// refused, and the configuration keeps its own values: one bad value must not keep the game from starting.
class PopulateConfigsSystem final : public GameInitializable {
public:
    PopulateConfigsSystem(Engine::All<IRemotable> configs, IRemoteService& remote)
        : _configs(std::move(configs)), _remote(remote) {}

    Engine::Task<> InitializeAsync() override;

private:
    Engine::All<IRemotable> _configs;
    IRemoteService& _remote;
};

} // namespace Corvantis::Common
