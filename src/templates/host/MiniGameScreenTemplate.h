/*
 * Declares the builder of the mini-game screen, which needs no more than Kit's name.
 */
#pragma once

#include "minigames/host/MiniGameScreen.h"

namespace Game {

class Kit;

MiniGameScreen& BuildMiniGameScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
