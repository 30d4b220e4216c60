/*
 * Settles at construction where the game's data belongs, then answers the engine's questions about
 * the user's languages and hands web pages to the desktop. Only the search for the folder throws;
 * a page that cannot be opened is logged.
 */
#include "platform/sdl/SdlDevice.h"

#include "base/Log.h"
#include "platform/sdl/Sdl.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

/// An absolute path from the environment, or none: the desktop's rules ignore a relative one.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable must be caught before a path is made from it; an empty one is not
    // absolute, so it counts as none too.
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
}

std::filesystem::path UserDataFolder() {
    if (const auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *data / "corvantis";
    auto home = AbsoluteFromEnvironment("HOME");
    if (!home) {
        // The user database is asked only when HOME gives nothing usable. Its record may be
        // overwritten by a later call, so the path is copied out at once.
        const passwd* user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir || !std::filesystem::path(user->pw_dir).is_absolute())
            throw std::runtime_error("The data folder cannot be found: there is no home folder");
        home = user->pw_dir;
    }
    return *home / ".local/share/corvantis";
}

} // namespace

// The search runs only when no folder is given, so a given one works even for a user without a
// home.
SdlDevice::SdlDevice(std::string applicationVersion, std::optional<std::filesystem::path> dataFolder)
    : _applicationVersion(std::move(applicationVersion)),
      _dataFolder(dataFolder ? std::move(*dataFolder) : UserDataFolder()) {}

std::vector<std::string> SdlDevice::PreferredLocales() const {
    std::vector<std::string> codes;
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
    // The list ends with an entry that has no language. Language "en" with country "GB" gives
    // "en-GB", and without a country just "en".
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        codes.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
    return codes;
}

void SdlDevice::OpenUrl(const std::string& url) {
    // The desktop would just as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Base::Log::Warning("Only web pages are opened, and '{}' is not one", Base::Log::Outside(url));
    else if (SDL_OpenURL(url.c_str()) != 0)
        Base::Log::Warning("{} cannot be opened: {}", Base::Log::Outside(url), SDL_GetError());
}

} // namespace Engine
