#pragma once

#include "shell/Curtain.h"

namespace Game {

class Kit;

Curtain& BuildCurtain(Engine::Node& parent, const Kit& kit);

} // namespace Game
