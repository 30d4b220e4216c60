/*
 * Looks up a mini-game in the configuration and opens the host screen with its template, or logs
 * an error and returns false.
 */
#include "minigames/host/MiniService.h"

#include "base/Log.h"
#include "minigames/host/MiniConfig.h"
#include "minigames/host/MiniGameScreen.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

MiniService::MiniService(INavigationService& navigationService, const MiniConfig& miniGameConfig)
    : _navigationService(navigationService), _miniGameConfig(miniGameConfig) {}

bool MiniService::Show(std::string_view gameId) {
    // The map is built anew on each call, and an empty or repeated id in the configuration throws
    // here.
    const auto miniGames = _miniGameConfig.MiniGames();
    const auto entry = miniGames.find(gameId);
    if (entry == miniGames.end() || !entry->second.Prefab) {
        Base::Log::Error("Mini-game '{}' prefab is not configured.", Base::Log::Outside(gameId));
        return false;
    }
    _navigationService.Open<MiniGameScreen>(MiniGameProperties{.GameId = entry->first, .Mini = entry->second.Prefab});
    return true;
}

} // namespace Game
