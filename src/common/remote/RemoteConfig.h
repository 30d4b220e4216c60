#pragma once

#include "common/ScriptableConfig.h"
#include "common/remote/IRemoteConfigSdk.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class JsonReader;
}

namespace Corvantis::Common {

struct RemoteConfig final : ScriptableConfig {
    /// `Local`, for testing and development, never calls the service. The others are for staging and for live.
    enum class BranchType { Local, Development, Production };

    BranchType Branch = BranchType::Local;
    /// Seconds to wait for the fetch.
    float FetchingTimeout = 0;
    /// The in-app defaults: one JSON object whose member names are full keys, such as "production_wallet".
    std::optional<std::string> DefaultsJson;

    RemoteValues Defaults() const;
    /// The key under which the service holds a configuration's key on this branch: "wallet" is "production_wallet".
    std::string FullKey(std::string_view key) const;

    static RemoteConfig FromJson(const Engine::JsonReader& json);
};

constexpr auto EnumNames(RemoteConfig::BranchType) {
    using enum RemoteConfig::BranchType;
    return std::array{std::pair{Local, "Local"}, std::pair{Development, "Development"},
                      std::pair{Production, "Production"}};
}

/// The members of a JSON object. One that is not a text stands for its own JSON text.
RemoteValues ReadRemoteValues(const Engine::JsonReader& json);

} // namespace Corvantis::Common
