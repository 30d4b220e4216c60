/*
 * Holds one string setting, which code reads by reference and remote data can replace in place.
 */
#pragma once

#include "common/ScriptableConfig.h"
#include "common/remote/IRemotable.h"

#include <string>

namespace Engine {
class JsonReader;
}

namespace Game {

class ProjectConfig final : public Corvantis::Common::ScriptableConfig, public Corvantis::Common::IRemotable {
public:
    explicit ProjectConfig(std::string reviewNode = {}) : _reviewNode(std::move(reviewNode)) {}
    static ProjectConfig FromJson(const Engine::JsonReader& json);

    /// The passage at which the player is asked for a review.
    const std::string& ReviewNode() const { return _reviewNode; }

    // Populate also passes this key to the JSON parser, so a change here alters how remote data is
    // read.
    std::string Key() const override { return "project"; }
    void Populate(std::string_view remoteData) override;

private:
    std::string _reviewNode;
};

} // namespace Game
