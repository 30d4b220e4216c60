#pragma once

#include "story/Nodes.h"

#include <string_view>

namespace Game::InfoLinkTagHelper {

/// Ignores letter case.
bool HasTag(const Corvantis::Story::Nodes::Passage& passage, std::string_view tag);

/// Whether the link looks meant to lead to a card: its target is tagged as one, sets a card's fields, or is missing.
bool IsInfoDetailCandidate(const Corvantis::Story::Nodes::Story& story,
                           const Corvantis::Story::Nodes::Link& previewLink);

} // namespace Game::InfoLinkTagHelper
