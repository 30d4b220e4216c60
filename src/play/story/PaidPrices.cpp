/*
 * A price counts as charged either by its own id or through one passage taken as a whole; ids are
 * kept in a set for lookup and in a list for order.
 */
#include "play/story/PaidPrices.h"

#include "play/story/StoryQueries.h"

namespace Game {

using namespace Corvantis::Story;

PaidPrices::PaidPrices(const std::vector<NodeId>& commands, std::optional<PassageId> wholePassage)
    : _wholePassage(std::move(wholePassage)) {
    for (const auto& id : commands) Add(id);
}

bool PaidPrices::Covers(const Nodes::Passage& passage, const Nodes::Command& price) const {
    // The whole-passage record does not reach a price inside a branch.
    return _charged.contains(price.Id) || (_wholePassage == passage.Id && IsTopLevel(passage.Body, price));
}

void PaidPrices::Add(const NodeId& price) {
    if (_charged.insert(price).second) _commands.push_back(price);
}

} // namespace Game
