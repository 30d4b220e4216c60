#pragma once

#include "common/remote/IRemotable.h"
#include "common/remote/IRemoteConfigSdk.h"
#include "engine/di/Scope.h"
#include "platform/desktop/DesktopConfig.h"

#include <set>

namespace Engine {
class FrameLoop;
class IClock;
class IDevice;
class IWebClient;
} // namespace Engine

namespace Corvantis::Common {

struct RemoteConfig;

/// Remote configuration from any web server that answers with one JSON object from full key to text.
/// The last activated values are kept in "remote-config.json" in the data folder, for a start without a connection.
/// Only the keys of the game's remotable configurations are kept: the server may send anything. The answer is read on
/// a thread of its own, so that however long that takes, the fetch's time-out and the window are kept.
class HttpRemoteConfigSdk final : public IRemoteConfigSdk {
public:
    /// Far above the few kilobytes that the game's configurations take.
    static constexpr std::size_t MaxBodyBytes = 4 * 1024 * 1024;

    HttpRemoteConfigSdk(const DesktopConfig& config, const RemoteConfig& remoteConfig, Engine::All<IRemotable> configs,
                        Engine::IWebClient& web, Engine::IFileSystem& files, const Engine::IDevice& device,
                        const Engine::IClock& clock, Engine::FrameLoop& loop);

    Engine::Task<> SetDefaultsAsync(RemoteValues defaults) override;
    Engine::Task<> FetchAsync(Base::TimeSpan cacheExpiration) override;
    Engine::Task<bool> ActivateAsync() override;

    FetchFailureReason LastFetchFailureReason() const override { return _lastFailure; }
    Base::DateTime LastFetchTime() const override { return _lastFetchTime; }

    std::optional<std::string> Text(const std::string& key) const override;
    std::optional<std::int64_t> Integer(const std::string& key) const override;
    std::optional<double> Number(const std::string& key) const override;
    std::optional<bool> Boolean(const std::string& key) const override;
    void Discard(const std::string& key) override;

private:
    void RestoreActiveValues();
    void KeepActiveValues() const;

    template <class T>
    std::optional<T> Read(const std::string& key) const;

    std::string _url;
    Engine::IWebClient& _web;
    Engine::IFileSystem& _files;
    const Engine::IClock& _clock;
    Engine::FrameLoop& _loop;
    std::filesystem::path _keptFile;
    std::set<std::string, std::less<>> _readKeys;
    RemoteValues _defaults;
    RemoteValues _active;
    std::optional<RemoteValues> _fetched;
    FetchFailureReason _lastFailure{};
    Base::DateTime _lastFetchTime{};
};

} // namespace Corvantis::Common
