/*
 * Declares the builder that adds the character selector screen under a parent node.
 */
#pragma once

#include "minigames/selector/CharacterSelectorScreen.h"

namespace Game {

class Kit;

CharacterSelectorScreen& BuildCharacterSelectorScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
