#include "common/save/SaveConfig.h"

#include "base/Log.h"
#include "engine/device/IFileSystem.h"
#include "engine/json/JsonReader.h"

#include <fmt/format.h>

namespace Corvantis::Common {

using namespace Engine;

SaveConfig::SaveConfig(std::filesystem::path dataFolder, std::filesystem::path savePath, float debounceInteval)
    : _dataFolder(std::move(dataFolder)), _savePath(std::move(savePath)), _debounceInteval(debounceInteval) {}

SaveConfig SaveConfig::FromJson(const JsonReader& json, std::filesystem::path dataFolder) {
    // The game reads, copies and replaces this file, so a path that leads anywhere else would let the content folder
    // overwrite whatever it names.
    const std::filesystem::path savePath = json.Get<std::string>("save_path");
    if (savePath != savePath.filename() || savePath == "." || savePath == ".." || savePath.empty())
        json.Member("save_path").Fail("must be a file name inside the data folder, without folders");
    // Nothing is written for as long as the pause lasts, so a long one would lose whatever a kill interrupts.
    const auto pause = json.Get<double>("debounce_inteval");
    if (!(pause >= 0 && pause <= LongestDebounceInterval.count()))
        json.Member("debounce_inteval")
            .Fail(fmt::format("must be from 0 to {} seconds", LongestDebounceInterval.count()));
    return {std::move(dataFolder), savePath, static_cast<float>(pause)};
}

void SaveConfig::RemoveSaveData(IFileSystem& files) const {
    if (!files.Exists(SavePath())) return;
    files.Remove(SavePath());
    Base::Log::Warning("Save data removed");
}

} // namespace Corvantis::Common
