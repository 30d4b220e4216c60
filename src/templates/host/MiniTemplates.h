#pragma once

#include "minigames/host/MiniBase.h"

#include <vector>

namespace Game {

class Kit;

/// Every view that the mini-games' settings may name.
std::vector<MiniTemplatePtr> MakeMiniTemplates(const Kit& kit);

} // namespace Game
