/*
 * Declares the builders of the two card screens, in the form Kit::Bind takes.
 */
#pragma once

#include "minigames/cards/HireScreen.h"
#include "minigames/cards/InfoScreen.h"

namespace Game {

class Kit;

HireScreen& BuildHireScreen(Engine::Node& parent, const Kit& kit);
InfoScreen& BuildInfoScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
