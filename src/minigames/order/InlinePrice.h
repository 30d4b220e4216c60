#pragma once

#include "story/Commands.h"

#include <memory>

namespace Game {

/// Reads a line of text such as `($price: "money", 10)` as the command that it spells, and any other line as null.
/// One that only begins like a price is an invalid operation.
Corvantis::Story::CountedPtr<const Corvantis::Story::Commands::Price>
TryInlinePrice(const Corvantis::Story::Nodes::Text& text);

} // namespace Game
