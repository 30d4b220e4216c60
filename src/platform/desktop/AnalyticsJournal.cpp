/*
 * Appends each analytics event as one line of JSON to a file in the data folder, and starts a new
 * file when the size limit would be passed.
 */
#include "platform/desktop/AnalyticsJournal.h"

#include "engine/device/IDevice.h"
#include "engine/device/IFileSystem.h"

#include <nlohmann/json.hpp>

namespace Corvantis::Common {

using namespace Engine;

AnalyticsJournal::AnalyticsJournal(const DesktopConfig& config, IFileSystem& files, const IDevice& device)
    : _files(files), _file(device.DataFolder() / "analytics.jsonl"), _maxBytes(config.AnalyticsFileBytes) {}

void AnalyticsJournal::Append(std::string_view sdk, std::string_view name, const Json& parameters) {
    const auto line = JsonText({{"sdk", sdk}, {"name", name}, {"parameters", parameters}}) + '\n';
    const std::lock_guard lock(_mutex);
    // With a limit of 1,000 bytes and 950 in the file, a line of 60 first renames the file. The
    // lock keeps check, rename and append together.
    if (_files.Exists(_file) && _files.Size(_file) + line.size() > _maxBytes)
        _files.Rename(_file, std::filesystem::path(_file).concat(".old"));
    _files.Append(_file, line);
}

} // namespace Corvantis::Common
