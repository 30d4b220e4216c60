#pragma once

#include "shell/navigation/INavigationService.h"

#include <functional>

namespace Game {

/// Runs a mini-game's work. If a fault of the story stops it, that is logged and the screen is closed, so that the
/// player can still reach the HUD's restart and menu.
Engine::Task<> CloseOnFailure(Engine::Task<> work, ScreenType screen,
                              std::reference_wrapper<INavigationService> navigation);

} // namespace Game
