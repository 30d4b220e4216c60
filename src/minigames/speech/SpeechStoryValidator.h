#pragma once

#include "story/Nodes.h"

#include <string>
#include <vector>

namespace Game::SpeechStoryValidator {

/// What is wrong with the stages and the endings of the story's speeches.
std::vector<std::string> Validate(const Corvantis::Story::Nodes::Story& story);

} // namespace Game::SpeechStoryValidator
