#include "shell/navigation/ScreensConfig.h"

#include "engine/json/JsonReader.h"

namespace Game {

ScreenVariant ScreensConfig::GetVariant(std::string_view screenName) const {
    const auto found = _variants.find(screenName);
    return screenName.empty() || found == _variants.end() ? ScreenVariant::Default : found->second;
}

void ScreensConfig::Populate(std::string_view remoteData) {
    for (const auto& [name, variant] : Engine::JsonReader::Parse(remoteData, Key()).Members()) {
        _variants[name] = variant.As<ScreenVariant>();
    }
}

} // namespace Game
