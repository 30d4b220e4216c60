#pragma once

#include "base/Subscription.h"
#include "common/DisposeBase.h"
#include "common/save/ISaveService.h"
#include "common/save/SaveConfig.h"
#include "common/startup/IGameInitializable.h"
#include "engine/async/Seconds.h"

#include <optional>

namespace Engine {
class FrameLoop;
class IDevice;
class MessageBus;
} // namespace Engine

namespace Corvantis::Common {

/// Writes the save file once the requests for it have died down, and when the game leaves the screen or ends.
class AutoSaveSystem final : public GameInitializable, public DisposeBase {
public:
    /// How often a write that failed is tried again, until one succeeds.
    static constexpr Engine::Seconds RetryInterval{5};

    AutoSaveSystem(ISaveService& saveService, const SaveConfig& config, Engine::MessageBus& bus,
                   const Engine::FrameLoop& loop, const Engine::IDevice& device)
        : _saveService(saveService), _config(config), _bus(bus), _loop(loop), _device(device) {}

    Engine::Task<> InitializeAsync() override;

private:
    void OnDispose() override;
    void WriteIfPending();

    ISaveService& _saveService;
    const SaveConfig& _config;
    Engine::MessageBus& _bus;
    const Engine::FrameLoop& _loop;
    const Engine::IDevice& _device;
    bool _isWritePending = false;
    std::optional<Base::Subscription> _retry;
};

} // namespace Corvantis::Common
