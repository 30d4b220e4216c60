/*
 * Declares the builder that adds the speech screen under a parent node.
 */
#pragma once

#include "minigames/speech/SpeechScreen.h"

namespace Game {

class Kit;

SpeechScreen& BuildSpeechScreen(Engine::Node& parent, const Kit& kit);

} // namespace Game
