/*
 * Keeps the game's records in one JSON file, whose members are keyed by type and hold each
 * record's own JSON as a text. LoadFromFile hands every record its entry and sets aside entries of
 * unknown types, which SaveToFile writes back. Whatever is damaged or not fully taken in raises
 * _mustKeep, and KeepCopy then keeps the file under a numbered name before a write replaces it.
 * _readFile holds the text as read until a write, a reset, a new load or a kept copy drops it.
 * SaveToFile does nothing until a load or a reset has set _isLoaded.
 */
#include "common/save/FileSaveService.h"

#include "base/Log.h"
#include "common/extensions/EnumerableExtensions.h"
#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IFileSystem.h"
#include "engine/json/JsonReader.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <span>

namespace Corvantis::Common {

using namespace Engine;
using Base::Log::Outside;
using EnumerableExtensions::ForEach;

namespace {

// The full name must stand before the first comma, since TypeNameIn cuts there: "Game.Wallet,
// Core, ..." gives back "Game.Wallet".
std::string KeyOf(const SaveRecordType& type) {
    return fmt::format("{}, {}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", type.FullName, type.Module);
}

std::string TypeNameIn(const std::string& key) {
    return key.substr(0, key.find(','));
}

/// Whether `written` still has every member that `read` has, at every depth. What a record did not take in from its
/// text, such as a field or a currency that a newer version added, is missing from what it writes.
bool HoldsAllOf(const Json& written, const Json& read) {
    // Only the presence of members counts, not their values: with {"a":1,"b":2} read, {"a":5}
    // fails for want of "b", while {"a":5,"b":0} passes.
    if (read.is_object()) {
        return written.is_object() && std::ranges::all_of(read.items(), [&written](const auto& member) {
                   const auto kept = written.find(member.key());
                   return kept != written.end() && HoldsAllOf(*kept, member.value());
               });
    }
    // Elements are matched by position, and a longer written array still passes.
    if (read.is_array()) {
        if (!written.is_array() || written.size() < read.size()) return false;
        for (std::size_t index = 0; index < read.size(); ++index)
            if (!HoldsAllOf(written[index], read[index])) return false;
    }
    return true;
}

constexpr std::string_view SuffixOf(bool isDamaged) {
    return isDamaged ? "corrupt" : "kept";
}

/// A copy's number, in decimal digits without leading zeros. It has as many digits as it needs, so that whatever
/// number a copy beside the save already has, the next one is larger.
class CopyNumber {
public:
    /// The number of a copy named "<file>.<number>.<suffix>".
    static std::optional<CopyNumber> Of(std::string_view name, std::string_view file, std::string_view suffix) {
        if (!name.starts_with(file) || !name.ends_with(suffix)) return std::nullopt;
        name.remove_prefix(file.size());
        name.remove_suffix(suffix.size());
        // For the file "save.json" and the suffix "kept", "save.json.12.kept" leaves ".12." here.
        // Three characters are the least that hold a digit between two dots.
        if (name.size() < 3 || name.front() != '.' || name.back() != '.') return std::nullopt;
        auto digits = name.substr(1, name.size() - 2);
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        // "007" becomes "7". For "000" the search finds nothing, and the limit of size minus one
        // leaves a single "0".
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return CopyNumber(std::string(digits));
    }

    static CopyNumber Zero() { return CopyNumber("0"); }

    CopyNumber Next() const {
        auto digits = _digits;
        // Raises the last digit that is not 9 and zeroes those after it: "129" becomes "130". When
        // all are nines a digit is added: "99" becomes "100".
        const auto last = digits.find_last_not_of('9');
        if (last == std::string::npos) return CopyNumber("1" + std::string(digits.size(), '0'));
        ++digits[last];
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last) + 1, digits.end(), '0');
        return CopyNumber(std::move(digits));
    }

    std::string_view Digits() const { return _digits; }

    std::strong_ordering operator<=>(const CopyNumber& other) const {
        // Without leading zeros the shorter number is the smaller, so "9" comes before "10". At
        // equal length the order of the texts is that of the numbers.
        if (const auto order = _digits.size() <=> other._digits.size(); order != 0) return order;
        return _digits <=> other._digits;
    }
    bool operator==(const CopyNumber&) const = default;

private:
    explicit CopyNumber(std::string digits) : _digits(std::move(digits)) {}

    std::string _digits;
};

std::filesystem::path CopyPath(const std::filesystem::path& file, std::string_view number, std::string_view suffix) {
    return file.parent_path() / fmt::format("{}.{}.{}", file.filename().string(), number, suffix);
}

} // namespace

FileSaveService::FileSaveService(SaveData& saveData, const All<ISaveData>& records, const SaveConfig& config,
                                 IFileSystem& files, MessageBus& bus)
    : _saveData(saveData), _config(config), _files(files), _bus(bus) {
    for (auto* record : records) _saveData.Add(*record);
}

void FileSaveService::Save() {
    ForEach(_saveData.Data(), &ISaveData::Save);
    // Nothing is written here; AutoSaveSystem observes this message and calls SaveToFile later.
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
    // For the version that wrote them, which the player may go back to.
    for (const auto& [key, value] : _otherRecords) file[key] = *value;
    try {
        // The copy comes before the replacement. If it throws, the save file is not overwritten
        // and _mustKeep stays set, so the next attempt tries the copy again.
        if (_mustKeep != Copy::None) KeepCopy();
        ReplaceFile(_files, _config.SavePath(), JsonText(file));
    } catch (...) {
        _bus.Publish(Messages::Save::Failed{});
        throw;
    }
    _readFile.reset();

    Base::Log::Info("Saved");
    _bus.Publish(Messages::Save::Saved{});
}

void FileSaveService::LoadFromFile() {
    _mustKeep = Copy::None;
    _readFile.reset();
    _otherRecords.clear();
    const auto entries = ReadEntries();
    for (auto* record : _saveData.Data()) Restore(*record, entries);
    _isLoaded = true;
    // A copy that fails here leaves _mustKeep set, and SaveToFile tries again before it writes.
    if (_mustKeep != Copy::None) RunLoggingFailure([this] { KeepCopy(); });
}

void FileSaveService::ResetToDefault() {
    // Comes first, so that if the removal throws, the records and the state below are still as
    // they were.
    _files.Remove(_config.SavePath());
    ForEach(_saveData.Data(), &ISaveData::Default);
    _isLoaded = true;
    _mustKeep = Copy::None;
    _readFile.reset();
    _otherRecords.clear();
}

void FileSaveService::KeepFileAsRead() {
    // Empty once a save has succeeded or a copy was kept, so there is then no read text left to
    // preserve.
    if (!_readFile) return;
    MustKeep(Copy::Incomplete);
    RunLoggingFailure([this] { KeepCopy(); });
}

std::optional<FileSaveService::Entries> FileSaveService::ReadEntries() {
    try {
        // The text is stored before it is parsed, so that KeepCopy still has it when parsing
        // throws. When the reading itself throws, _readFile stays empty and KeepCopy moves the
        // file instead.
        if (_files.Exists(_config.SavePath())) return ParseEntries(*(_readFile = ReadFile()));
        Base::Log::Warning("No save file found. Starting with default values.");
    } catch (const std::exception&) {
        Base::Log::Error("Failed to load save data. The file may be corrupted or in an incompatible format.");
        // Parsing may have set some entries aside before it threw.
        _otherRecords.clear();
        MustKeep(Copy::Damaged);
    }
    return Entries{};
}

std::string FileSaveService::ReadFile() const {
    try {
        return _files.ReadRegular(_config.SavePath(), MaxFileBytes);
    } catch (const std::exception& failure) {
        // Unlike the parser's, these name only the file and what keeps it from being read.
        Base::Log::Warning("{}", failure.what());
        throw;
    }
}

std::optional<FileSaveService::Entries> FileSaveService::ParseEntries(std::string_view text) {
    // A blank file is not the same as a missing one: without entries, entries.value() in Restore
    // throws, so each record takes its default and the file counts as damaged.
    if (Base::IsBlank(text)) return std::nullopt;
    const auto file = JsonReader::Parse(text);
    auto repeats = file.RepeatsAMember();
    Entries entries;
    std::size_t unknown = 0;
    for (const auto& [key, value] : file.Members()) {
        if (!_saveData.Has(TypeNameIn(key))) {
            ++unknown;
            _otherRecords.emplace_back(key, std::make_shared<const Json>(value.Value()));
        } else {
            // A null is stored as an empty optional, which throws in Restore and so costs only
            // this one record.
            auto entry = value.IsNull() ? std::nullopt : std::optional(value.As<std::string>());
            // Catches keys that differ but name the same type, such as "Game.Wallet, A" and
            // "Game.Wallet, B". The insertion stands left of the || so that it runs even after a
            // repeat was found.
            repeats = !entries.insert_or_assign(TypeNameIn(key), std::move(entry)).second || repeats;
        }
    }
    if (unknown > 0) LogUnknownTypes(unknown);
    if (repeats) {
        Base::Log::Warning("The save file holds a record twice; only the later one is used.");
        MustKeep(Copy::Incomplete);
    }
    return entries;
}

void FileSaveService::LogUnknownTypes(std::size_t count) const {
    constexpr std::size_t mostNamed = 3;
    // The unknown entries were appended last, so they are the final `count` ones. With five of
    // them, three are named and " and 2 more" follows.
    const auto first = _otherRecords.end() - static_cast<std::ptrdiff_t>(count);
    if (count == 1)
        return Base::Log::Warning("Skipping save data of unknown type {}.", Outside(TypeNameIn(first->first)));

    std::vector<std::string> names;
    for (auto record = first; record != _otherRecords.end() && names.size() < mostNamed; ++record)
        names.push_back(Base::Log::OutsideText(TypeNameIn(record->first)));
    const auto rest = count > mostNamed ? fmt::format(" and {} more", count - mostNamed) : std::string();
    Base::Log::Warning("Skipping save data of {} unknown types: {}{}.", count, fmt::join(names, ", "), rest);
}

void FileSaveService::Restore(ISaveData& record, const std::optional<Entries>& entries) {
    const auto typeName = record.Type().FullName;
    try {
        if (const auto entry = entries.value().find(typeName); entry != entries->end()) {
            const auto text = JsonReader::Parse(entry->second.value());
            record.Populate(text);
            // What the record writes by leaving it out is no loss.
            auto held = record.LeftOut();
            // For a member in both, what the record writes replaces what LeftOut gave.
            held.update(record.ToJson());
            if (text.RepeatsAMember() || !HoldsAllOf(held, text.Value())) {
                Base::Log::Warning("The save data for type {} holds more than this version can use.", typeName);
                MustKeep(Copy::Incomplete);
            }
        } else {
            Base::Log::Warning("No save data found for type {}. Using default values.", typeName);
            record.Default();
        }
    } catch (const PartlyDamaged& damage) {
        Base::Log::Error("Part of the save data for type {} is damaged and takes its default: {}", typeName,
                         Outside(damage.what(), Outside::MessageCharacters));
        // Default is not called here, as it would also wipe the parts that were read.
        MustKeep(Copy::Damaged);
    } catch (const std::exception&) {
        Base::Log::Error("Failed to populate save data for type {}. Using default values.", typeName);
        MustKeep(Copy::Damaged);
        // Populate may have thrown halfway, so the record is reset as a whole.
        record.Default();
    }
}

void FileSaveService::MustKeep(Copy copy) {
    // The mark only goes up, so a later and lesser finding cannot hide an earlier one.
    _mustKeep = std::max(_mustKeep, copy);
}

void FileSaveService::KeepCopy() {
    const auto file = _config.SavePath();
    const auto name = file.filename().string();
    const auto suffix = SuffixOf(_mustKeep == Copy::Damaged);
    const auto names = _files.List(file.parent_path());
    auto last = CopyNumber::Zero();
    for (const auto& other : names) {
        // Both suffixes share one numbering: beside "save.json.4.kept" and "save.json.6.corrupt"
        // the next copy is number 7.
        for (const bool isDamaged : {false, true})
            last = std::max(last, CopyNumber::Of(other, name, SuffixOf(isDamaged)).value_or(CopyNumber::Zero()));
    }
    // A new number each time, so that no copy ever replaces another.
    const auto copy = CopyPath(file, last.Next().Digits(), suffix);

    if (_readFile) {
        ReplaceFile(_files, copy, *_readFile);
    } else {
        // What cannot even be read can still be moved out of harm's way, unless it is a pipe or a device.
        if (std::ranges::find(names, name) == names.end()) return void(_mustKeep = Copy::None);
        // This leaves no file at the save path until the next write.
        _files.Rename(file, copy);
    }
    Base::Log::Warning("The save file as it was read is kept at {}", copy.string());
    // Cleared before old copies are removed, so that a failure there does not lead to a second
    // copy of the same file.
    _mustKeep = Copy::None;
    _readFile.reset();
    RunLoggingFailure([this, suffix] { RemoveOldCopies(suffix); });
}

void FileSaveService::RemoveOldCopies(std::string_view suffix) {
    const auto file = _config.SavePath();
    std::vector<std::pair<CopyNumber, std::string>> copies;
    for (auto& name : _files.List(file.parent_path())) {
        if (auto number = CopyNumber::Of(name, file.filename().string(), suffix))
            copies.emplace_back(*std::move(number), std::move(name));
    }
    if (copies.size() <= KeptCopies) return;
    // Largest number first, which is the newest copy. If KeptCopies were 2, then of 9, 10 and 12
    // only 9 would be removed.
    std::ranges::sort(copies, std::greater());
    for (const auto& [number, name] : std::span(copies).subspan(KeptCopies)) _files.Remove(file.parent_path() / name);
}

} // namespace Corvantis::Common
