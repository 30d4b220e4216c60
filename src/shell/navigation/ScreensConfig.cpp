/*
 * Answers which variant a screen uses, and merges choices from a JSON object into those already
 * held.
 */
#include "shell/navigation/ScreensConfig.h"

#include "engine/json/JsonReader.h"

#include <algorithm>

namespace Game {

ScreenVariant ScreensConfig::GetVariant(std::string_view screenName) const {
    const auto found = _variants.find(screenName);
    return screenName.empty() || found == _variants.end() ? ScreenVariant::Default : found->second;
}

void ScreensConfig::Populate(std::string_view remoteData) {
    // Into a copy, so that a text that cannot be read in full changes nothing.
    auto variants = _variants;
    for (const auto& [name, value] : Engine::JsonReader::Parse(remoteData, Key()).Members()) {
        const auto variant = value.As<ScreenVariant>();
        // A name that matches no screen is stored unchecked. For a known screen, a variant without
        // a template ends the whole call before _variants is replaced.
        const auto screen = std::ranges::find(_screens, name, &ScreenReference::TypeName);
        if (screen != _screens.end() && !screen->Variants().contains(variant))
            value.Fail("names a variant that the screen does not have");
        variants[name] = variant;
    }
    _variants = std::move(variants);
}

} // namespace Game
