#pragma once

#include "shell/SaveNotice.h"

namespace Game {

class Kit;

/// A band under the row of controls along the top, above every screen.
SaveNotice& BuildSaveNotice(Engine::Node& parent, const Kit& kit);

} // namespace Game
