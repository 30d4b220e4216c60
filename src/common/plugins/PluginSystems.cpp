/*
 * Start-up steps for the outside SDKs, each reporting its outcome through SetStatus. SDKs that
 * answer by callback are awaited through an SdkCallback built on the loop, so each step reads as
 * straight code. The social and attribution SDKs are left alone in the editor, where their steps
 * still succeed.
 */
#include "common/plugins/PluginSystems.h"

#include "base/Log.h"
#include "common/plugins/SdkCallback.h"
#include "engine/async/Failure.h"
#include "engine/device/IDevice.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> AppServicesInitializationSystem::InitializeAsync() {
    co_await _sdk.CheckAndFixDependenciesAsync();
    SetStatus(InitializationStatus::Success);
}

Task<> SocialSdkInitializationSystem::InitializeAsync() {
    if (_device.Platform() == DevicePlatform::Editor) {
        SetStatus(InitializationStatus::Success);
    } else if (co_await StartSdk()) {
        // Reached only once the SDK reports itself initialized.
        _sdk.ActivateApp();
        SetStatus(InitializationStatus::Success);
    } else {
        Base::Log::Error("The social-network SDK is not activated");
        SetStatus(InitializationStatus::Failure);
    }
}

Task<bool> SocialSdkInitializationSystem::StartSdk() {
    const SdkCallback<bool> started(_loop);
    try {
        _sdk.Initialize({.AppId = _config.AppId, .ClientToken = _config.ClientToken, .Locale = "en_US"},
                        [started, &sdk = _sdk] { started(sdk.IsInitialized()); });
    } catch (const std::exception&) {
        LogCurrentFailure();
        // A throwing Initialize may never call back, so the wait is completed here with false;
        // otherwise it could hang.
        started(false);
    }
    return started.Wait();
}

Task<> AdsSdkInitializationSystem::InitializeAsync() {
    const auto error = co_await GatherConsent();
    if (error)
        Base::Log::Info("{}: {}", error->Code,
                        Base::Log::Outside(error->Message, Base::Log::Outside::MessageCharacters));
    // The status reflects consent alone. The ads SDK is started afterwards in either case, so a
    // consent error does not stop it.
    SetStatus(error ? InitializationStatus::Failure : InitializationStatus::Success);
    co_await StartSdk();
}

Task<std::optional<ConsentError>> AdsSdkInitializationSystem::GatherConsent() {
    const SdkCallback<std::optional<ConsentError>> updated(_loop);
    _consent.UpdateConsentInformation(updated);
    // An error here ends the gathering early, and the form is not requested.
    if (auto error = co_await updated.Wait()) co_return error;

    const SdkCallback<std::optional<ConsentError>> formEnded(_loop);
    _consent.LoadAndShowFormIfRequired(formEnded);
    co_return co_await formEnded.Wait();
}

Task<> AdsSdkInitializationSystem::StartSdk() {
    const SdkCallback<AdapterStates> started(_loop);
    _sdk.Initialize(started);
    // Waits for the SDK's answer, then logs one line for each adapter that is ready or not ready.
    for (const auto& [adapter, state] : co_await started.Wait()) {
        if (state == AdapterState::Ready)
            Base::Log::Info("Adapter initialized: <b>{}</b>", Base::Log::Outside(adapter));
        if (state == AdapterState::NotReady)
            Base::Log::Warning("Adapter not ready: <b>{}</b> ", Base::Log::Outside(adapter));
    }
}

Task<> AttributionInitializationSystem::InitializeAsync() {
    if (_device.Platform() != DevicePlatform::Editor) {
        // Automatic start is turned off because Start is called explicitly next, once the settings
        // are in place.
        _sdk.Configure({.ApiKey = _config.Key, .ApiSecret = _config.Secret, .StartsAutomatically = false});
        _sdk.Start();
    }
    SetStatus(InitializationStatus::Success);
    co_return;
}

} // namespace Corvantis::Common
