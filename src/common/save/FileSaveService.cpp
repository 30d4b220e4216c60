#include "common/save/FileSaveService.h"

#include "base/Log.h"
#include "common/extensions/EnumerableExtensions.h"
#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IFileSystem.h"
#include "engine/json/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Corvantis::Common {

using namespace Engine;
using EnumerableExtensions::ForEach;

namespace {

std::string KeyOf(const SaveRecordType& type) {
    return fmt::format("{}, {}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", type.FullName, type.Module);
}

std::string TypeNameIn(const std::string& key) {
    return key.substr(0, key.find(','));
}

std::optional<std::string> TryRead(const IFileSystem& files, const std::filesystem::path& file) {
    try {
        return files.Read(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

FileSaveService::FileSaveService(SaveData& saveData, const All<ISaveData>& records, const SaveConfig& config,
                                 IFileSystem& files, MessageBus& bus)
    : _saveData(saveData), _config(config), _files(files), _bus(bus) {
    for (auto* record : records) _saveData.Add(*record);
}

void FileSaveService::Save() {
    ForEach(_saveData.Data(), &ISaveData::Save);
    _bus.Publish(Messages::Save::Attempt{});
}

void FileSaveService::Load() {
    ForEach(_saveData.Data(), &ISaveData::Load);
    _bus.Publish(Messages::Save::Loaded{});
}

void FileSaveService::SaveToFile() {
    // Until then the records are blank, and would replace the player's progress.
    if (!_isLoaded) return;

    auto file = Json::object();
    for (const auto* record : _saveData.Data()) file[KeyOf(record->Type())] = JsonText(record->ToJson());
    if (_mustKeepFile) KeepDamagedFile();
    ReplaceFile(_files, _config.SavePath(), JsonText(file));

    Base::Log::Info("Saved");
    _bus.Publish(Messages::Save::Saved{});
}

void FileSaveService::LoadFromFile() {
    _mustKeepFile = false;
    const auto entries = ReadEntries();
    for (auto* record : _saveData.Data()) Restore(*record, entries);
    _isLoaded = true;
    if (_mustKeepFile) RunLoggingFailure([this] { KeepDamagedFile(); });
}

void FileSaveService::ResetToDefault() {
    _files.Remove(_config.SavePath());
    ForEach(_saveData.Data(), &ISaveData::Default);
    _isLoaded = true;
    _mustKeepFile = false;
}

std::optional<FileSaveService::Entries> FileSaveService::ReadEntries() {
    try {
        if (_files.Exists(_config.SavePath())) return ParseEntries(_files.Read(_config.SavePath()));
        Base::Log::Warning("No save file found. Starting with default values.");
    } catch (const std::exception&) {
        Base::Log::Error("Failed to load save data. The file may be corrupted or in an incompatible format.");
        _mustKeepFile = true;
    }
    return Entries{};
}

std::optional<FileSaveService::Entries> FileSaveService::ParseEntries(std::string_view text) const {
    if (Base::IsBlank(text)) return std::nullopt;
    Entries entries;
    for (const auto& [key, value] : JsonReader::Parse(text).Members()) {
        if (!_saveData.Has(TypeNameIn(key)))
            Base::Log::Warning("Skipping save data of unknown type {}.", TypeNameIn(key));
        else
            entries[TypeNameIn(key)] = value.IsNull() ? std::nullopt : std::optional(value.As<std::string>());
    }
    return entries;
}

void FileSaveService::Restore(ISaveData& record, const std::optional<Entries>& entries) {
    const auto typeName = record.Type().FullName;
    try {
        if (const auto entry = entries.value().find(typeName); entry != entries->end()) {
            record.Populate(JsonReader::Parse(entry->second.value()));
        } else {
            Base::Log::Warning("No save data found for type {}. Using default values.", typeName);
            record.Default();
        }
    } catch (const std::exception&) {
        Base::Log::Error("Failed to populate save data for type {}. Using default values.", typeName);
        _mustKeepFile = true;
        record.Default();
    }
}

void FileSaveService::KeepDamagedFile() {
    const auto file = _config.SavePath();
    const auto copy = std::filesystem::path(file).concat(".corrupt");
    if (const auto bytes = TryRead(_files, file))
        ReplaceFile(_files, copy, *bytes);
    else if (_files.Exists(file))
        _files.Rename(file, copy); // What cannot even be read can still be moved out of harm's way.
    _mustKeepFile = false;
}

} // namespace Corvantis::Common
