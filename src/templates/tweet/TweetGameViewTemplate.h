/*
 * Declares the builder that adds the tweet mini-game under a parent node.
 */
#pragma once

#include "minigames/tweet/TweetGameView.h"

namespace Game {

class Kit;

TweetGameView& BuildTweetGameView(Engine::Node& parent, const Kit& kit);

} // namespace Game
