#pragma once

#include "shell/navigation/ScreensConfig.h"

namespace Game {

class Kit;

/// Every screen of the game, with the template of each of its variants.
ScreensConfig MakeScreensConfig(const Kit& kit);

} // namespace Game
