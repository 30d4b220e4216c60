#pragma once

#include "base/Signal.h"
#include "engine/async/Task.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IFileSystem;

/// Bytes of one text of a locale: a few hundred words.
inline constexpr std::size_t LongestInterfaceText = 4096;

struct Locale {
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Such as "en".
    std::string Code;
    /// In the locale's own language.
    std::string DisplayName;
    std::map<std::string, Table, std::less<>> Tables;
    /// From the name of a localized picture, such as "flag", to its key in the content catalogue.
    Table Pictures;

    /// Throws std::out_of_range, naming the picture, when the locale has none of that name.
    const std::string& PictureKey(std::string_view name) const;
};

/// The languages of the interface and the one in force. Main thread only.
/// `locales/locales.json` in the content folder lists their codes, and `locales/<code>.json` describes each.
class Locales final {
public:
    /// `preferredCodes` are the system's languages for the player, best first, such as "es-MX". `choiceFile`, unless
    /// empty, keeps the language that the player chose, for the next start.
    Locales(IFileSystem& files, const std::filesystem::path& contentFolder, std::vector<std::string> preferredCodes,
            std::filesystem::path choiceFile = {});

    /// Reads the locales, once, and selects the language that the player chose, else their best language, else
    /// English, else the first.
    Task<> InitializeAsync();

    /// Empty until initialized, and the same objects from then on.
    const std::vector<Locale>& Available() const { return _available; }
    const Locale* Find(std::string_view code) const;

    /// None until initialized.
    const Locale* Selected() const { return _selected; }
    /// Takes one of the available locales, as the player's choice, which is kept when it changes the locale.
    void Select(const Locale& locale);
    /// Raised when another locale has been selected, the first one included.
    const Base::Signal<Locale>& SelectedChanged() const { return _selectedChanged; }

    /// An entry of a string table in the selected locale, and empty while there is none. A missing entry is logged as
    /// an error and reads as its own name.
    std::string Text(std::string_view table, std::string_view entry) const;

private:
    const Locale* StartLocale() const;
    const Locale* ChosenLocale() const;
    void KeepChoice(const Locale& locale);

    IFileSystem& _files;
    std::filesystem::path _folder;
    std::vector<std::string> _preferredCodes;
    std::filesystem::path _choiceFile;
    std::vector<Locale> _available;
    const Locale* _selected = nullptr;
    Base::Signal<Locale> _selectedChanged;
};

} // namespace Engine
