#pragma once

#include "play/animations/AnimationConfig.h"
#include "play/cutscenes/CutsceneService.h"

namespace Game {

class Kit;

/// What a story can name in its animation command.
AnimationConfig MakeAnimationConfig(const Kit& kit);

/// What a map description can name.
CutsceneConfig MakeCutsceneConfig(const Kit& kit);

} // namespace Game
