#pragma once

#include "story/Nodes.h"

#include <optional>
#include <vector>

namespace Game {

/// The price commands charged since the story last moved its resume point by a choice. A relaunch plays the resume
/// point again, and charges only the others.
struct PaidPrices {
    /// In the order in which they were charged.
    std::vector<Corvantis::Story::NodeId> Commands;
    /// Every price at the top of this passage's body counts as charged. That is all a save of an earlier build says.
    std::optional<Corvantis::Story::PassageId> WholePassage;

    /// Whether the price, met in that passage, has been paid already.
    bool Covers(const Corvantis::Story::Nodes::Passage& passage, const Corvantis::Story::Nodes::Command& price) const;
    void Add(const Corvantis::Story::NodeId& price);

    bool operator==(const PaidPrices&) const = default;
};

} // namespace Game
