/*
 * Fetches a JSON object of remote values over HTTP and answers lookups from it. FetchAsync leaves
 * what it read in _fetched, ActivateAsync moves that to _active and saves it to disk, and the
 * getters look in _active and then in _defaults. A fetch therefore changes no answer until it is
 * activated. The constructor restores the saved values, so a run without a network can start from
 * them.
 */
#include "platform/desktop/HttpRemoteConfigSdk.h"

#include "base/Log.h"
#include "common/remote/RemoteConfig.h"
#include "engine/async/RunOnThread.h"
#include "engine/device/IClock.h"
#include "engine/device/IDevice.h"
#include "engine/device/IFileSystem.h"
#include "engine/device/IWebClient.h"
#include "engine/json/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Corvantis::Common {

using namespace Engine;

HttpRemoteConfigSdk::HttpRemoteConfigSdk(const DesktopConfig& config, const RemoteConfig& remoteConfig,
                                         All<IRemotable> configs, IWebClient& web, IFileSystem& files,
                                         const IDevice& device, const IClock& clock, FrameLoop& loop)
    : _url(config.RemoteConfigUrl),
      _web(web),
      _files(files),
      _clock(clock),
      _loop(loop),
      _keptFile(device.DataFolder() / "remote-config.json") {
    // The keys must be collected before the restore, which drops every value whose key is not
    // among them.
    for (const auto* remotable : configs) _readKeys.insert(remoteConfig.FullKey(remotable->Key()));
    RestoreActiveValues();
}

Task<> HttpRemoteConfigSdk::SetDefaultsAsync(RemoteValues defaults) {
    _defaults = std::move(defaults);
    co_return;
}

// With an expiration of one hour, a fetch 20 minutes ago ends this call at once and leaves
// _fetched as it was, while one two hours away in either direction is repeated. An expiration of
// zero always fetches.
Task<> HttpRemoteConfigSdk::FetchAsync(Base::TimeSpan cacheExpiration) {
    // By its absolute value, since the device's clock may have been set back.
    if (std::chrono::abs(_clock.UtcNow() - _lastFetchTime) < cacheExpiration) co_return;

    // Set before anything can fail and cleared only at the end, so an exception from the request
    // or the parse leaves it at Error. Values fetched earlier stay ready to activate.
    _lastFailure = FetchFailureReason::Error;
    WebResponse response;
    try {
        response = co_await _web.Get(_url, MaxBodyBytes);
    } catch (const WebError& error) {
        // Other failures go on to the caller as the WebError they are.
        if (error.Result() != WebResult::DataProcessingError) throw;
        throw std::runtime_error(fmt::format("The remote configuration is refused: {}", error.what()));
    }
    // The keys are not changed after construction, and the parse stops when the fetch is destroyed.
    _fetched = co_await RunOnThread(&_loop, [this, body = std::move(response.Body)](const std::stop_token& stop) {
        const auto isRead = [this](std::string_view key) { return _readKeys.contains(key); };
        return ReadRemoteValues(JsonReader::Parse(body, "The remote configuration", isRead, stop));
    });
    // Taken only after a successful parse, so a failed fetch does not hold back the next attempt.
    _lastFetchTime = _clock.UtcNow();
    _lastFailure = FetchFailureReason::None;
}

Task<bool> HttpRemoteConfigSdk::ActivateAsync() {
    if (!_fetched) co_return false;
    // Emptying _fetched makes a second activation without a new fetch return false. The old values
    // are replaced as a whole, so a key that is gone from the new ones falls back to its default.
    _active = *std::exchange(_fetched, std::nullopt);
    KeepActiveValues();
    co_return true;
}

std::optional<std::string> HttpRemoteConfigSdk::Text(const std::string& key) const {
    // An active value hides the default even when its text is empty.
    for (const auto* values : {&_active, &_defaults})
        if (const auto value = values->find(key); value != values->end()) return value->second;
    return std::nullopt;
}

template <class T>
std::optional<T> HttpRemoteConfigSdk::Read(const std::string& key) const {
    // A missing key and an empty text both give no value. Lower case turns "True" into true, the
    // only spelling JSON accepts.
    const auto text = Text(key).value_or("");
    if (text.empty()) return std::nullopt;
    return JsonReader::Parse(Base::ToLower(text), "Remote value '" + key + "'").As<T>();
}

std::optional<std::int64_t> HttpRemoteConfigSdk::Integer(const std::string& key) const {
    return Read<std::int64_t>(key);
}

std::optional<double> HttpRemoteConfigSdk::Number(const std::string& key) const {
    return Read<double>(key);
}

std::optional<bool> HttpRemoteConfigSdk::Boolean(const std::string& key) const {
    return Read<bool>(key);
}

void HttpRemoteConfigSdk::Discard(const std::string& key) {
    // Saved at once, or the value would return at the next start. A default for the key answers
    // from now on.
    if (_active.erase(key) > 0) KeepActiveValues();
}

void HttpRemoteConfigSdk::RestoreActiveValues() {
    try {
        if (!_files.Exists(_keptFile)) return;
        const auto kept = JsonReader::ReadFile(_files, _keptFile);
        _active = kept.Get<RemoteValues>("values");
        // A file kept by an older version may hold whatever the server sent.
        std::erase_if(_active, [this](const auto& entry) { return !_readKeys.contains(entry.first); });
        // Read after the values, so if this fails they are still kept. A restored time counts in
        // FetchAsync, so a restart within the expiration does not fetch again.
        _lastFetchTime = kept.Get<Base::DateTime>("fetch_time");
    } catch (const std::exception& error) {
        Base::Log::Warning("Cannot restore the remote configuration: {}",
                           Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
    }
}

// A failure is only logged, and the values stay active in memory for this run.
void HttpRemoteConfigSdk::KeepActiveValues() const {
    try {
        const Json kept{{"fetch_time", Base::Iso8601Text(_lastFetchTime)}, {"values", _active}};
        ReplaceFile(_files, _keptFile, JsonText(kept));
    } catch (const std::exception& error) {
        Base::Log::Warning("Cannot keep the remote configuration: {}",
                           Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
    }
}

} // namespace Corvantis::Common
