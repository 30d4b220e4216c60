#pragma once

#include "common/ads/AdsConfig.h"
#include "common/localization/LocalizationConfig.h"
#include "common/plugins/PluginsConfig.h"
#include "common/remote/RemoteConfig.h"
#include "common/save/SaveConfig.h"

#include <filesystem>

namespace Corvantis::Common {

struct CommonConfigs {
    Common::AdsConfig AdsConfig;
    Common::SaveConfig SaveConfig;
    Common::EnvironmentConfig EnvironmentConfig;
    Common::LocalizationConfig LocalizationConfig;
    Common::PluginsConfig PluginsConfig;
    Common::RemoteConfig RemoteConfig;

    /// Reads the settings files of `configFolder`. An error names the file and the member.
    static CommonConfigs Load(const Engine::IFileSystem& files, const std::filesystem::path& configFolder,
                              const std::filesystem::path& dataFolder);
};

} // namespace Corvantis::Common
