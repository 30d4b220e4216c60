/*
 * Loads the interface's languages, holds the one in force and looks texts up in it.
 * InitializeAsync builds the list, and StartLocale picks from it, asking first for the code that
 * KeepChoice stored during an earlier Select. The selection is a pointer into that list, so the
 * list must not change once a locale is selected.
 */
#include "engine/assets/Locales.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "engine/device/IFileSystem.h"
#include "engine/json/JsonReader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view English = "en";
/// A hundred times the words that the game ships in each language.
constexpr std::uintmax_t MaxLocaleBytes = 256 * 1024;
/// A code and a line break, with room to spare: anything longer is not one.
constexpr std::uintmax_t MostChoiceBytes = 64;

/// Checks that each text of a locale is short enough to lay out in a moment, as the interface's words are.
void CheckLengths(const JsonReader& member) {
    // The limit counts bytes, not letters, so a text in a script with multi-byte letters reaches
    // it sooner.
    if (member.IsText() && member.As<std::string>().size() > LongestInterfaceText)
        member.Fail(fmt::format("is longer than the {} bytes that an interface text may have", LongestInterfaceText));
    // Tables are objects within objects, so the walk goes down through each level to reach their
    // texts.
    if (member.IsObject())
        for (const auto& [name, value] : member.Members()) CheckLengths(value);
}

Locale ReadLocale(const IFileSystem& files, const std::filesystem::path& folder, const JsonReader& listed) {
    Locale locale{.Code = listed.As<std::string>()};
    // The code becomes part of a file name below, and a separator in it would lead to another
    // folder.
    if (locale.Code.find_first_of("/\\") != std::string::npos) listed.Fail("must be a locale code");

    const auto file = folder / (locale.Code + ".json");
    if (!files.Exists(file)) {
        throw std::runtime_error(fmt::format("{} is missing: locales.json lists the language '{}', and each listed "
                                             "language needs a file of its own",
                                             file.string(), Base::Log::Outside(locale.Code)));
    }
    const JsonReader json = JsonReader::ReadFile(files, file, MaxLocaleBytes);
    CheckLengths(json);
    locale.DisplayName = json.Get<std::string>("name");
    json.Populate("pictures", locale.Pictures);
    json.Populate("tables", locale.Tables);
    return locale;
}

// Gives the part before the first '-' or '_', so "es-MX" gives "es". A code with neither comes
// back whole, because substr accepts npos as its length.
std::string_view LanguageOf(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

} // namespace

const std::string& Locale::PictureKey(std::string_view name) const {
    const auto picture = Pictures.find(name);
    if (picture == Pictures.end()) throw std::out_of_range(fmt::format("Locale '{}' has no picture '{}'", Code, name));
    return picture->second;
}

Locales::Locales(IFileSystem& files, const std::filesystem::path& contentFolder,
                 std::vector<std::string> preferredCodes, std::filesystem::path choiceFile)
    : _files(files),
      _folder(contentFolder / "locales"),
      _preferredCodes(std::move(preferredCodes)),
      _choiceFile(std::move(choiceFile)) {}

Task<> Locales::InitializeAsync() {
    // A repeated call would replace the elements that _selected and callers point to. After an
    // empty list there are none, and the files are read again.
    if (!_available.empty()) co_return;

    // Filled apart from the member, so one locale that throws leaves the list empty and nothing
    // selected.
    std::vector<Locale> locales;
    for (const JsonReader& listed : JsonReader::ReadFile(_files, _folder / "locales.json", MaxLocaleBytes).Elements())
        locales.push_back(ReadLocale(_files, _folder, listed));
    _available = std::move(locales);
    if (const Locale* start = StartLocale()) {
        // Set here rather than through Select, which would store the language as the player's
        // choice and let it outrank the system's languages at the next start.
        _selected = start;
        _selectedChanged.Emit(*start);
    }
}

// The match is exact, case included. The result points at the list's own element.
const Locale* Locales::Find(std::string_view code) const {
    const auto found = std::ranges::find(_available, code, &Locale::Code);
    return found != _available.end() ? &*found : nullptr;
}

void Locales::Select(const Locale& locale) {
    // The argument may be a copy that dies after the call, so the list's element with the same
    // code is what gets selected.
    const Locale* own = Find(locale.Code);
    if (!own) throw std::invalid_argument(fmt::format("Locale '{}' is not available", locale.Code));
    // The exchange stores the new pointer and hands back the old one; when they are equal, nothing
    // is written or raised.
    if (std::exchange(_selected, own) == own) return;
    KeepChoice(*own);
    _selectedChanged.Emit(*own);
}

std::string Locales::Text(std::string_view table, std::string_view entry) const {
    if (!_selected) return {};
    if (const auto texts = _selected->Tables.find(table); texts != _selected->Tables.end())
        if (const auto text = texts->second.find(entry); text != texts->second.end()) return text->second;

    Base::Log::Error("Locale '{}' has no entry '{}' in table '{}'", Base::Log::Outside(_selected->Code),
                     Base::Log::Outside(entry), Base::Log::Outside(table));
    return std::string(entry);
}

// Each preferred code is tried in full and then by language alone before the next gets its turn.
// With "en" and "es" listed and "es-MX", "en" preferred, "es-MX" has no exact match but shares its
// language with "es", so "es" wins over the exact "en".
const Locale* Locales::StartLocale() const {
    if (const Locale* chosen = ChosenLocale()) return chosen;
    for (const std::string& code : _preferredCodes) {
        if (const Locale* exact = Find(code)) return exact;
        for (const Locale& locale : _available)
            if (Base::EqualsIgnoreCase(LanguageOf(locale.Code), LanguageOf(code))) return &locale;
    }
    if (const Locale* english = Find(English)) return english;
    // Null comes only from an empty list, and InitializeAsync then selects nothing and raises no
    // signal.
    return _available.empty() ? nullptr : &_available.front();
}

const Locale* Locales::ChosenLocale() const {
    if (_choiceFile.empty()) return nullptr;
    try {
        if (!_files.Exists(_choiceFile)) return nullptr;
        // KeepChoice ends the code with a line break, which must be trimmed before the exact
        // comparison in Find.
        const std::string code(Base::Trim(_files.ReadRegular(_choiceFile, MostChoiceBytes)));
        if (const Locale* chosen = Find(code)) return chosen;
        Base::Log::Warning("The language chosen before, '{}', is not offered any longer", Base::Log::Outside(code));
    } catch (const std::exception& error) {
        // A choice that cannot be read counts as none, so StartLocale goes on to the preferred
        // codes instead of failing the start.
        Base::Log::Warning("The language chosen before is forgotten: {}", error.what());
    }
    return nullptr;
}

// The choice still holds for this run when it cannot be kept.
void Locales::KeepChoice(const Locale& locale) {
    if (_choiceFile.empty()) return;
    try {
        ReplaceFile(_files, _choiceFile, locale.Code + "\n");
    } catch (const std::exception& error) {
        Base::Log::Warning("The choice of language cannot be kept for the next start: {}", error.what());
    }
}

} // namespace Engine
