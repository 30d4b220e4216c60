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
    // The list first: if it cannot be read, the id must not be left naming a story that is not in it.
    json.Populate("stories", _stories);
    json.Populate("current", _current);
}

} // namespace Game
