/*
 * Gathers the shared settings from JSON files in one folder into a single struct.
 */
#include "common/CommonConfigs.h"

#include "engine/json/JsonReader.h"

namespace Corvantis::Common {

using namespace Engine;

CommonConfigs CommonConfigs::Load(const IFileSystem& files, const std::filesystem::path& configFolder,
                                  const std::filesystem::path& dataFolder) {
    const auto read = [&](const char* name) { return JsonReader::ReadFile(files, configFolder / name); };
    // The designators must keep the order in which the struct declares its members.
    // LocalizationConfig is not named, so it takes its default value.
    return {.AdsConfig = AdsConfig::FromJson(read("ads.json")),
            .SaveConfig = SaveConfig::FromJson(read("saving.json"), dataFolder),
            .EnvironmentConfig = EnvironmentConfig::FromJson(read("environment.json")),
            .PluginsConfig = PluginsConfig::FromJson(read("plugins.json")),
            .RemoteConfig = RemoteConfig::FromJson(read("remote.json"))};
}

} // namespace Corvantis::Common
