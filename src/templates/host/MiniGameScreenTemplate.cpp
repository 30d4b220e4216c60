/*
 * Builds the screen that hosts the mini-games: a clipped root with a container for the running
 * game, the wallet added after it, and a fade as the screen's animation.
 */
#include "templates/host/MiniGameScreenTemplate.h"

#include "engine/ui/Panel.h"
#include "templates/Kit.h"
#include "templates/hud/WalletTemplate.h"

namespace Game {

using namespace Engine;

MiniGameScreen& BuildMiniGameScreen(Node& parent, const Kit& kit) {
    auto& root = AddScreenNode(parent, "MiniGameScreen").ClipChildren();
    auto& container = root.AddChild("MiniGames");
    AddWallet(root, kit);
    return root.Add<MiniGameScreen>(
        MiniGameScreen::Parts{.Screen = {.Animation = &AddScreenFade(root)}, .MiniGamesContainer = container});
}

} // namespace Game
