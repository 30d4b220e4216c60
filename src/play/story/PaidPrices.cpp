#include "play/story/PaidPrices.h"

#include "play/story/StoryQueries.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;

bool PaidPrices::Covers(const Nodes::Passage& passage, const Nodes::Command& price) const {
    return std::ranges::find(Commands, price.Id) != Commands.end() ||
           (WholePassage == passage.Id && IsTopLevel(passage.Body, price));
}

void PaidPrices::Add(const NodeId& price) {
    if (std::ranges::find(Commands, price) == Commands.end()) Commands.push_back(price);
}

} // namespace Game
