#pragma once

#include "play/menus/MainMenuScreen.h"
#include "play/menus/RestartScreen.h"
#include "play/menus/TermsAndPolicyScreen.h"
#include "play/timers/TimerScreen.h"

namespace Game {

class Kit;

TermsAndPolicyScreen& BuildTermsScreen(Engine::Node& parent, const Kit& kit);
RestartScreen& BuildRestartScreen(Engine::Node& parent, const Kit& kit);
TimerScreen& BuildTimerScreen(Engine::Node& parent, const Kit& kit);

/// On the title picture, filling the screen.
MainMenuScreen& BuildMainMenuScreen(Engine::Node& parent, const Kit& kit);
/// As a card over the story.
MainMenuScreen& BuildCompactMainMenuScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
