/*
 * Reads both desktop settings from desktop.json in the given folder, by key and type, and supplies
 * no default for either.
 */
#include "platform/desktop/DesktopConfig.h"

#include "engine/json/JsonReader.h"

namespace Corvantis::Common {

using namespace Engine;

DesktopConfig DesktopConfig::Load(const IFileSystem& files, const std::filesystem::path& configFolder) {
    const auto json = JsonReader::ReadFile(files, configFolder / "desktop.json");
    return {.RemoteConfigUrl = json.Get<std::string>("remote_config_url"),
            .AnalyticsFileBytes = json.Get<std::uintmax_t>("analytics_file_bytes")};
}

} // namespace Corvantis::Common
