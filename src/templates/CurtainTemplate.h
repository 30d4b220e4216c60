#pragma once

#include "shell/Curtain.h"

namespace Game {

class Kit;

/// The title picture with the game's name over it. Returns the picture's node.
Engine::Node& AddTitlePicture(Engine::Node& screen, const Kit& kit);

Curtain& BuildCurtain(Engine::Node& parent, const Kit& kit);

} // namespace Game
