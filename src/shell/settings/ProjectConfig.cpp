/*
 * Reads one setting, the `review_node` string, either into a new config or over the value an
 * existing config holds.
 */
#include "shell/settings/ProjectConfig.h"

#include "engine/json/JsonReader.h"

namespace Game {

using namespace Engine;

ProjectConfig ProjectConfig::FromJson(const JsonReader& json) {
    return ProjectConfig(json.Get<std::string>("review_node"));
}

void ProjectConfig::Populate(std::string_view remoteData) {
    JsonReader::Parse(remoteData, Key()).Populate("review_node", _reviewNode);
}

} // namespace Game
