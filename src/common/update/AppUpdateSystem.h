#pragma once

#include "common/startup/IGameInitializable.h"
#include "common/update/IAppUpdateSdk.h"

namespace Corvantis::Common {

/// Installs the store's newer version, if there is one. A failed check never fails a start.
class AppUpdateSystem final : public GameInitializable {
public:
    explicit AppUpdateSystem(IAppUpdateSdk& updateManager) : _updateManager(updateManager) {}

    Engine::Task<> InitializeAsync() override;

private:
    IAppUpdateSdk& _updateManager;
};

} // namespace Corvantis::Common
