#pragma once

#include "base/DateTime.h"
#include "engine/async/Task.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Corvantis::Common {

/// Texts by full key.
using RemoteValues = std::map<std::string, std::string>;

enum class FetchFailureReason { None, Throttled, Error };

constexpr auto EnumNames(FetchFailureReason) {
    using enum FetchFailureReason;
    return std::array{std::pair{None, "None"}, std::pair{Throttled, "Throttled"}, std::pair{Error, "Error"}};
}

/// The remote-configuration service. What it fetches can be read only once it has been activated.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual Engine::Task<> SetDefaultsAsync(RemoteValues defaults) = 0;
    /// Asks the server, unless the last fetch is younger than `cacheExpiration`.
    virtual Engine::Task<> FetchAsync(Base::TimeSpan cacheExpiration) = 0;
    /// Whether there were fetched values to activate.
    virtual Engine::Task<bool> ActivateAsync() = 0;

    virtual FetchFailureReason LastFetchFailureReason() const = 0;
    virtual Base::DateTime LastFetchTime() const = 0;

    /// Each gives none for a key without a value, and throws for a value that does not read as its kind.
    virtual std::optional<std::string> Text(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> Integer(const std::string& key) const = 0;
    virtual std::optional<double> Number(const std::string& key) const = 0;
    virtual std::optional<bool> Boolean(const std::string& key) const = 0;

    /// Drops the fetched value of a key, so that it is read no more, at this start or at a later one.
    virtual void Discard(const std::string& key) = 0;
};

} // namespace Corvantis::Common
