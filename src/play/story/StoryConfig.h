#pragma once

#include "common/ScriptableConfig.h"
#include "common/remote/IRemotable.h"

#include <map>
#include <string>

namespace Engine {
class JsonReader;
}

namespace Game {

class StoryConfig final : public Corvantis::Common::ScriptableConfig, public Corvantis::Common::IRemotable {
public:
    using AddressMap = std::map<std::string, std::string>;

    static constexpr const char* StoriesRemoteKey = "stories";

    StoryConfig(std::string current, AddressMap stories);
    static StoryConfig FromJson(const Engine::JsonReader& json);

    /// The id of the story to play.
    const std::string& Current() const { return _current; }
    /// The address of each story's text, by its id.
    const AddressMap& Stories() const { return _stories; }

    std::string Key() const override { return StoriesRemoteKey; }
    /// Adds to the built-in stories and replaces those of the same id. Throws, and changes nothing, for a text that
    /// cannot be read. A current story that no list knows, or one at an address the game does not fetch from, is kept:
    /// the start-up stops on it and says why.
    void Populate(std::string_view remoteData) override;

private:
    std::string _current;
    AddressMap _stories;
};

} // namespace Game
