#include "play/story/StoryConfig.h"

#include "engine/json/JsonReader.h"

namespace Game {

using namespace Engine;

StoryConfig::StoryConfig(std::string current, AddressMap stories)
    : _current(std::move(current)), _stories(std::move(stories)) {}

StoryConfig StoryConfig::FromJson(const JsonReader& json) {
    return {json.Get<std::string>("current"), json.Get<AddressMap>("stories")};
}

void StoryConfig::Populate(std::string_view remoteData) {
    const auto json = JsonReader::Parse(remoteData, "Remote story settings");
    // Into copies, so that a text that cannot be read in full changes nothing.
    auto stories = _stories;
    auto current = _current;
    json.Populate("stories", stories);
    json.Populate("current", current);
    _stories = std::move(stories);
    _current = std::move(current);
}

} // namespace Game
