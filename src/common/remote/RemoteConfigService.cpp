/*
 * Forwards each read to the SDK under the branch's full key. On the Local branch it gives no
 * value, so that Get in IRemoteService falls back to the caller's default.
 */
#include "common/remote/RemoteConfigService.h"

namespace Corvantis::Common {

RemoteConfigService::RemoteConfigService(const RemoteConfig& remoteConfig, IRemoteConfigSdk& sdk)
    : _remoteConfig(remoteConfig), _sdk(sdk) {}

void RemoteConfigService::Refuse(const std::string& key) {
    // Callers pass the short key; the prefix is added here, so the value dropped is the one that
    // was read.
    if (!IsLocal()) _sdk.Discard(FullKey(key));
}

std::optional<std::string> RemoteConfigService::Text(const std::string& key) const {
    return IsLocal() ? std::nullopt : _sdk.Text(FullKey(key));
}

std::optional<std::int64_t> RemoteConfigService::Integer(const std::string& key) const {
    return IsLocal() ? std::nullopt : _sdk.Integer(FullKey(key));
}

std::optional<double> RemoteConfigService::Number(const std::string& key) const {
    return IsLocal() ? std::nullopt : _sdk.Number(FullKey(key));
}

std::optional<bool> RemoteConfigService::Boolean(const std::string& key) const {
    return IsLocal() ? std::nullopt : _sdk.Boolean(FullKey(key));
}

} // namespace Corvantis::Common
