/*
 * Declares the builder of the order game's view, which needs no more than Kit's name.
 */
#pragma once

#include "minigames/order/OrderGameView.h"

namespace Game {

class Kit;

OrderGameView& BuildOrderGameView(Engine::Node& parent, const Kit& kit);

} // namespace Game
