#pragma once

#include "base/Unicode.h"
#include "story/Nodes.h"

#include <algorithm>
#include <functional>
#include <vector>

/// What the mini-games' validators have in common.
namespace Game {

bool HasWords(const std::ranges::range auto& texts) {
    return !std::ranges::all_of(texts, Base::IsBlank, &Corvantis::Story::Nodes::Text::Value);
}

/// The passages of one mini-game, and the links by which they follow one another.
struct PassageChain {
    std::function<bool(const Corvantis::Story::Nodes::Passage&)> Includes;
    std::function<std::vector<Corvantis::Story::Nodes::Link>(const Corvantis::Story::Nodes::Passage&)> LinksOf;
};

/// For each link that closes a cycle within the chain, the passage to which it comes back.
std::vector<Corvantis::Story::PassageId> FindCycles(const Corvantis::Story::Nodes::Story& story,
                                                    const PassageChain& chain);

} // namespace Game
