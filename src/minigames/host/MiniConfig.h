#pragma once

#include "common/ScriptableConfig.h"
#include "minigames/host/MiniBase.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace Game {

/// The mini-games that the host screen can show.
class MiniConfig final : public Corvantis::Common::ScriptableConfig {
public:
    struct MiniGame {
        std::string Id;
        /// Null for a mini-game that is not configured.
        MiniTemplatePtr Prefab;
        /// The number variable, with its sigil, by which the outcome is judged: "$reputation".
        std::string ScoreVariable;

        bool operator==(const MiniGame&) const = default;
    };

    using MiniGameMap = std::map<std::string, MiniGame, std::less<>>;

    explicit MiniConfig(std::vector<MiniGame> miniGames = {}) : _miniGames(std::move(miniGames)) {}

    /// An entry names its prefab, one of those given, by the class of the view.
    static MiniConfig FromJson(const Engine::JsonReader& json, const std::vector<MiniTemplatePtr>& prefabs);

    /// By id in lower case. Throws std::invalid_argument when an id is missing or is there twice.
    MiniGameMap MiniGames() const;

private:
    std::vector<MiniGame> _miniGames;
};

} // namespace Game
