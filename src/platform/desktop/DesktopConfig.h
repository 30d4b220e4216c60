#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {
class IFileSystem;
}

namespace Corvantis::Common {

/// The settings of what stands in for a phone's SDKs on a desktop.
struct DesktopConfig {
    /// Answers with one JSON object from full key to text. The `Local` branch never asks.
    std::string RemoteConfigUrl;
    std::uintmax_t AnalyticsFileBytes = 0;

    static DesktopConfig Load(const Engine::IFileSystem& files, const std::filesystem::path& configFolder);
};

} // namespace Corvantis::Common
