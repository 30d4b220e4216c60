#pragma once

#include <functional>
#include <ranges>

namespace Corvantis::Story::Extensions {

/// Calls the action on each element in order. Does nothing when either is missing.
template <std::ranges::range Collection>
void ForEach(const Collection* collection,
             const std::function<void(const std::ranges::range_value_t<Collection>&)>& action) {
    if (!collection || !action) return;
    for (const auto& element : *collection) action(element);
}

} // namespace Corvantis::Story::Extensions
