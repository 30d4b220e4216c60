#pragma once

#include "common/save/ISaveService.h"
#include "common/save/SaveConfig.h"
#include "common/save/SaveData.h"
#include "engine/di/Scope.h"
#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class MessageBus;
}

namespace Corvantis::Common {

/// Keeps every record in one file: a JSON object from the record's key to its own JSON text.
/// Whatever the file held that this build cannot keep is never lost: records of types that it lacks are written back
/// unchanged after its own, and before anything else of the file would be lost, a copy of the file as it was read is
/// kept beside it, each under a name of its own: "<name>.<number>.corrupt" for one that could not be read in full,
/// "<name>.<number>.kept" for one whose records held more than the game could take in.
class FileSaveService final : public ISaveService {
public:
    /// How many copies of each kind are kept: the newest.
    static constexpr std::size_t KeptCopies = 5;
    /// Far above any file that the game writes: what is larger cannot be its save.
    static constexpr std::uintmax_t MaxFileBytes = Engine::JsonReader::MaxFileBytes;

    FileSaveService(SaveData& saveData, const Engine::All<ISaveData>& records, const SaveConfig& config,
                    Engine::IFileSystem& files, Engine::MessageBus& bus);

    void Save() override;
    void Load() override;
    void SaveToFile() override;
    void LoadFromFile() override;
    void ResetToDefault() override;
    void KeepFileAsRead() override;

private:
    /// Each record's text by its type's name. An entry that is null has no text.
    using Entries = std::map<std::string, std::optional<std::string>, std::less<>>;
    /// In rising order of need: a damaged file is kept in preference to one that merely held more.
    enum class Copy { None, Incomplete, Damaged };

    /// None for a file that holds no value at all.
    std::optional<Entries> ReadEntries();
    std::string ReadFile() const;
    std::optional<Entries> ParseEntries(std::string_view text);
    /// One line for the last `count` records kept for a newer version, however many there are.
    void LogUnknownTypes(std::size_t count) const;
    void Restore(ISaveData& record, const std::optional<Entries>& entries);
    void MustKeep(Copy copy);
    void KeepCopy();
    /// Gives `from` a copy's name that nothing beside the save has. Returns that name.
    std::filesystem::path MoveToNewCopy(const std::filesystem::path& from, std::string_view suffix);
    void RemoveOldCopies(std::string_view suffix, const std::filesystem::path& made);

    SaveData& _saveData;
    const SaveConfig& _config;
    Engine::IFileSystem& _files;
    Engine::MessageBus& _bus;
    bool _isLoaded = false;
    /// The file as it was read, until it is first written.
    std::optional<std::string> _readFile;
    Copy _mustKeep = Copy::None;
    /// The members whose types this build lacks, by key, in the file's order.
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Json>>> _otherRecords;
};

} // namespace Corvantis::Common
