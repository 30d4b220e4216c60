/*
 * Runs the load as a start-up step: the file fills the records first, and only then do the records
 * fill the live state.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/save/ISaveService.h"
#include "common/startup/IGameInitializable.h"

namespace Corvantis::Common {

/// Brings the saved game into the live state.
class SaveInitializationSaveSystem final : public GameInitializable, public DisposeBase {
public:
    explicit SaveInitializationSaveSystem(ISaveService& saveService) : _saveService(saveService) {}

    Engine::Task<> InitializeAsync() override {
        _saveService.LoadFromFile();
        _saveService.Load();
        // Reached only when both calls return; after a throw the status stays None.
        SetStatus(InitializationStatus::Success);
        co_return;
    }

private:
    ISaveService& _saveService;
};

} // namespace Corvantis::Common
