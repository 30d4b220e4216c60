#pragma once

#include "minigames/tweet/TweetResolver.h"

#include <string>
#include <vector>

namespace Game::TweetStoryValidator {

using TweetResolver::HasTag;

/// What is wrong with the story's posts. Every passage tagged "tweet" is taken for a prompt, outcomes too.
std::vector<std::string> Validate(const Corvantis::Story::Nodes::Story& story);

} // namespace Game::TweetStoryValidator
