#pragma once

#include "common/ScriptableConfig.h"

#include <chrono>
#include <filesystem>

namespace Engine {
class IFileSystem;
class JsonReader;
} // namespace Engine

namespace Corvantis::Common {

class SaveConfig final : public ScriptableConfig {
public:
    /// The longest pause before a write that the settings may ask for.
    static constexpr std::chrono::duration<double> LongestDebounceInterval{10};

    /// `savePath` is a file name in `dataFolder`; `debounceInteval` is in seconds.
    SaveConfig(std::filesystem::path dataFolder, std::filesystem::path savePath, float debounceInteval);

    static SaveConfig FromJson(const Engine::JsonReader& json, std::filesystem::path dataFolder);

    std::filesystem::path SavePath() const { return _dataFolder / _savePath; }

    /// How long the auto-save waits after the last request.
    std::chrono::duration<float> DebounceInterval() const { return std::chrono::duration<float>(_debounceInteval); }

    /// A developer's command: the next start is a first one.
    void RemoveSaveData(Engine::IFileSystem& files) const;

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _savePath;
    float _debounceInteval;
};

} // namespace Corvantis::Common
