#pragma once

#include "common/ScriptableConfig.h"

#include <string>

namespace Engine {
class JsonReader;
}

namespace Corvantis::Common {

/// Marks the settings of one outside SDK. They hold secrets, which are never logged.
struct IPluginConfig {};

struct SocialPluginConfig final : IPluginConfig {
    std::string AppId;
    std::string ClientToken;
};

struct AttributionPluginConfig final : IPluginConfig {
    std::string Key;
    std::string Secret;
};

struct PluginsConfig final : ScriptableConfig {
    SocialPluginConfig Social;
    AttributionPluginConfig Attribution;

    static PluginsConfig FromJson(const Engine::JsonReader& json);
};

struct EnvironmentConfig final : ScriptableConfig {
    /// A development build shows the test ads.
    bool IsDevelopment = false;

    static EnvironmentConfig FromJson(const Engine::JsonReader& json);
};

} // namespace Corvantis::Common
