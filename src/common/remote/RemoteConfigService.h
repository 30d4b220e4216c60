/*
 * Declares the remote service that places the branch prefix and the Local check between Get and
 * the SDK. It holds the settings and the SDK by reference, so both must outlive it.
 */
#pragma once

#include "common/remote/IRemoteService.h"
#include "common/remote/RemoteConfigInitializationSystem.h"

namespace Corvantis::Common {

/// Reads a key under the branch's prefix: "wallet" is "production_wallet".
class RemoteConfigService final : public IRemoteService {
public:
    using IndirectDependsOn = RemoteConfigInitializationSystem;

    RemoteConfigService(const RemoteConfig& remoteConfig, IRemoteConfigSdk& sdk);

    void Refuse(const std::string& key) override;

private:
    // Private, as in the base: callers reach these through Get, which picks one by the type asked
    // for.
    std::optional<std::string> Text(const std::string& key) const override;
    std::optional<std::int64_t> Integer(const std::string& key) const override;
    std::optional<double> Number(const std::string& key) const override;
    std::optional<bool> Boolean(const std::string& key) const override;

    bool IsLocal() const { return _remoteConfig.Branch == RemoteConfig::BranchType::Local; }
    std::string FullKey(const std::string& key) const { return _remoteConfig.FullKey(key); }

    const RemoteConfig& _remoteConfig;
    IRemoteConfigSdk& _sdk;
};

} // namespace Corvantis::Common
