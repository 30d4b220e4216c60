#pragma once

#include "common/save/ISaveService.h"
#include "common/save/SaveConfig.h"
#include "common/save/SaveData.h"
#include "engine/di/Scope.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class MessageBus;
}

namespace Corvantis::Common {

/// Keeps every record in one file: a JSON object from the record's key to its own JSON text.
/// A file that cannot be read in full is copied to "<name>.corrupt" before anything replaces it.
class FileSaveService final : public ISaveService {
public:
    FileSaveService(SaveData& saveData, const Engine::All<ISaveData>& records, const SaveConfig& config,
                    Engine::IFileSystem& files, Engine::MessageBus& bus);

    void Save() override;
    void Load() override;
    void SaveToFile() override;
    void LoadFromFile() override;
    void ResetToDefault() override;

private:
    /// Each record's text by its type's name. An entry that is null has no text.
    using Entries = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// None for a file that holds no value at all.
    std::optional<Entries> ReadEntries();
    std::optional<Entries> ParseEntries(std::string_view text) const;
    void Restore(ISaveData& record, const std::optional<Entries>& entries);
    void KeepDamagedFile();

    SaveData& _saveData;
    const SaveConfig& _config;
    Engine::IFileSystem& _files;
    Engine::MessageBus& _bus;
    bool _isLoaded = false;
    bool _mustKeepFile = false;
};

} // namespace Corvantis::Common
