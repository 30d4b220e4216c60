#pragma once

#include "story/Nodes.h"

#include <string>
#include <vector>

namespace Game::OrderStoryValidator {

/// What is wrong with the story's orders and with the chains that they form.
std::vector<std::string> Validate(const Corvantis::Story::Nodes::Story& story);

} // namespace Game::OrderStoryValidator
