#include "platform/sdl/SdlDevice.h"

#include "base/Log.h"
#include "platform/sdl/Sdl.h"

#include <utility>

namespace Engine {
namespace {

std::filesystem::path UserDataFolder() {
    return Own(SDL_GetPrefPath("", "corvantis"), "The data folder cannot be made").get();
}

} // namespace

SdlDevice::SdlDevice(std::string applicationVersion, std::optional<std::filesystem::path> dataFolder)
    : _applicationVersion(std::move(applicationVersion)),
      _dataFolder(dataFolder ? std::move(*dataFolder) : UserDataFolder()) {}

std::vector<std::string> SdlDevice::PreferredLocales() const {
    std::vector<std::string> codes;
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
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
