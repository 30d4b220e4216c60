/*
 * Declares the builder of the story screen, which needs no more than Kit's name.
 */
#pragma once

#include "play/hud/HudScreen.h"

namespace Game {

class Kit;

HudScreen& BuildHudScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
