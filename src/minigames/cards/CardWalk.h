#pragma once

#include "minigames/cards/InfoCard.h"
#include "story/StoryEngine.h"

#include <string_view>

/// Forced walks between a source passage and its cards, which carry the tag. Faults throw Base::InvalidOperation.
namespace Game::CardWalk {

/// From the source passage or one of its cards, through every card, to the end of the source passage.
std::vector<InfoCard> BuildCards(Corvantis::Story::StoryEngine& engine, std::string_view tag);

/// From the end of the source passage to its top, by way of the first card and that card's link back.
void ReturnToSource(Corvantis::Story::StoryEngine& engine, std::string_view tag);

} // namespace Game::CardWalk
