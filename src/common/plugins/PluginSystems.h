/*
 * Declares four start-up steps, each of which brings up one outside SDK in its InitializeAsync
 * coroutine. The steps share no state among themselves: each works through the SDK interface
 * handed to its constructor, and the social, ads and attribution ones also take the settings,
 * device or frame loop they need. They own none of these objects and keep plain references, so
 * whatever builds a step must keep them alive for as long as the step exists, including while its
 * coroutine is suspended.
 */
#pragma once

#include "common/ads/IAdsSdk.h"
#include "common/plugins/IAppServicesSdk.h"
#include "common/plugins/IAttributionSdk.h"
#include "common/plugins/IConsentSdk.h"
#include "common/plugins/ISocialSdk.h"
#include "common/plugins/PluginsConfig.h"
#include "common/startup/IGameInitializable.h"

namespace Engine {
class FrameLoop;
class IDevice;
} // namespace Engine

namespace Corvantis::Common {

class AppServicesInitializationSystem final : public GameInitializable {
public:
    explicit AppServicesInitializationSystem(IAppServicesSdk& sdk) : _sdk(sdk) {}

    Engine::Task<> InitializeAsync() override;

private:
    IAppServicesSdk& _sdk;
};

class SocialSdkInitializationSystem final : public GameInitializable {
public:
    SocialSdkInitializationSystem(const SocialPluginConfig& config, ISocialSdk& sdk, const Engine::IDevice& device,
                                  const Engine::FrameLoop& loop)
        : _config(config), _sdk(sdk), _device(device), _loop(loop) {}

    Engine::Task<> InitializeAsync() override;

private:
    Engine::Task<bool> StartSdk();

    // A reference and not a copy, so a temporary passed to the constructor would dangle.
    const SocialPluginConfig& _config;
    ISocialSdk& _sdk;
    const Engine::IDevice& _device;
    const Engine::FrameLoop& _loop;
};

/// Asks for the player's consent, then starts the ads SDK whatever came of that.
class AdsSdkInitializationSystem final : public GameInitializable {
public:
    AdsSdkInitializationSystem(IConsentSdk& consent, IAdsSdk& sdk, const Engine::FrameLoop& loop)
        : _consent(consent), _sdk(sdk), _loop(loop) {}

    Engine::Task<> InitializeAsync() override;

private:
    // A consent error comes back as a value, so that the start of the SDK need not hang on it.
    Engine::Task<std::optional<ConsentError>> GatherConsent();
    Engine::Task<> StartSdk();

    IConsentSdk& _consent;
    IAdsSdk& _sdk;
    const Engine::FrameLoop& _loop;
};

class AttributionInitializationSystem final : public GameInitializable {
public:
    AttributionInitializationSystem(const AttributionPluginConfig& config, IAttributionSdk& sdk,
                                    const Engine::IDevice& device)
        : _config(config), _sdk(sdk), _device(device) {}

    Engine::Task<> InitializeAsync() override;

private:
    const AttributionPluginConfig& _config;
    IAttributionSdk& _sdk;
    const Engine::IDevice& _device;
};

} // namespace Corvantis::Common
