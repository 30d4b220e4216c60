#pragma once

#include "engine/json/Json.h"
#include "platform/desktop/DesktopConfig.h"

#include <mutex>
#include <string_view>

namespace Engine {
class IDevice;
}

namespace Corvantis::Common {

/// "analytics.jsonl" in the data folder: one JSON object a line. When it is full it becomes "analytics.jsonl.old".
class AnalyticsJournal {
public:
    AnalyticsJournal(const DesktopConfig& config, Engine::IFileSystem& files, const Engine::IDevice& device);

    /// From any thread.
    void Append(std::string_view sdk, std::string_view name, const Engine::Json& parameters);

private:
    Engine::IFileSystem& _files;
    const std::filesystem::path _file;
    const std::uintmax_t _maxBytes;
    std::mutex _mutex;
};

} // namespace Corvantis::Common
