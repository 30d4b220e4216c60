/*
 * Builds the list of mini-games from JSON and turns it into a map by id. FromJson matches each
 * named prefab against the given templates. The ids are checked in MiniGames, so an empty or
 * repeated one comes to light when the map is asked for.
 */
#include "minigames/host/MiniConfig.h"

#include "base/TypeName.h"
#include "base/Unicode.h"
#include "engine/json/JsonReader.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

namespace {

MiniTemplatePtr FindPrefab(const JsonReader& name, const std::vector<MiniTemplatePtr>& prefabs) {
    for (const auto& prefab : prefabs)
        if (Base::ShortTypeName(prefab->ViewClass) == name.As<std::string>()) return prefab;
    name.Fail("names an unknown view");
}

} // namespace

MiniConfig MiniConfig::FromJson(const JsonReader& json, const std::vector<MiniTemplatePtr>& prefabs) {
    std::vector<MiniGame> miniGames;
    for (const auto& entry : json.Member("mini_games").Elements()) {
        auto& miniGame = miniGames.emplace_back(entry.Get<std::string>("id"));
        // Without a "prefab" member the pointer stays null, and the entry is still listed.
        if (const auto name = entry.Find("prefab")) miniGame.Prefab = FindPrefab(*name, prefabs);
        entry.Populate("score_variable", miniGame.ScoreVariable);
    }
    return MiniConfig(std::move(miniGames));
}

MiniConfig::MiniGameMap MiniConfig::MiniGames() const {
    MiniGameMap byId;
    for (const auto& miniGame : _miniGames) {
        if (miniGame.Id.empty()) throw std::invalid_argument("A mini-game has no id.");
        // "Budget" and "budget" share one key, so the second throws; the value keeps its id as
        // written.
        if (!byId.emplace(Base::ToLower(miniGame.Id), miniGame).second)
            throw std::invalid_argument("Mini-game '" + miniGame.Id + "' is configured more than once.");
    }
    return byId;
}

} // namespace Game
