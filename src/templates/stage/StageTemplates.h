/*
 * Declares the builders of the stage's background, characters and board, which add their nodes
 * under the given parent.
 */
#pragma once

#include "play/animations/BoardConfig.h"
#include "play/stage/BackgroundView.h"
#include "play/stage/CharacterView.h"

namespace Game {

class Kit;

BackgroundView& BuildBackgroundView(Engine::Node& parent, const Kit& kit);
CharacterView& BuildCharacterView(Engine::Node& parent, const Kit& kit);

/// The layers above the screens.
BoardConfig BuildBoard(Engine::Node& parent, const Kit& kit);

} // namespace Game
