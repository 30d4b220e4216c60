/*
 * Reads the plugin and environment settings out of JSON into plain structs, looking each one up by
 * its member name.
 */
#include "common/plugins/PluginsConfig.h"

#include "engine/json/JsonReader.h"

namespace Corvantis::Common {

using namespace Engine;

PluginsConfig PluginsConfig::FromJson(const JsonReader& json) {
    // Each SDK has an object of its own, so "app_id" is looked up inside "social" and not at the
    // top level.
    const auto social = json.Member("social");
    const auto attribution = json.Member("attribution");
    PluginsConfig config;
    config.Social.AppId = social.Get<std::string>("app_id");
    config.Social.ClientToken = social.Get<std::string>("client_token");
    config.Attribution.Key = attribution.Get<std::string>("key");
    config.Attribution.Secret = attribution.Get<std::string>("secret");
    return config;
}

EnvironmentConfig EnvironmentConfig::FromJson(const JsonReader& json) {
    EnvironmentConfig config;
    config.IsDevelopment = json.Get<bool>("is_development");
    return config;
}

} // namespace Corvantis::Common
