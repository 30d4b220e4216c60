#pragma once

#include "story/Nodes.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace Game {

/// The price commands charged since the story last moved its resume point by a choice. A relaunch plays the resume
/// point again, and charges only the others.
class PaidPrices {
public:
    PaidPrices() = default;
    /// An earlier build saved only that every price at the top of a passage's body had been charged: `wholePassage`.
    PaidPrices(const std::vector<Corvantis::Story::NodeId>& commands,
               std::optional<Corvantis::Story::PassageId> wholePassage);

    /// Whether the price, met in that passage, has been paid already.
    bool Covers(const Corvantis::Story::Nodes::Passage& passage, const Corvantis::Story::Nodes::Command& price) const;
    void Add(const Corvantis::Story::NodeId& price);

    /// In the order in which they were charged.
    const std::vector<Corvantis::Story::NodeId>& Commands() const { return _commands; }
    const std::optional<Corvantis::Story::PassageId>& WholePassage() const { return _wholePassage; }

    bool operator==(const PaidPrices& other) const {
        return _commands == other._commands && _wholePassage == other._wholePassage;
    }

private:
    std::vector<Corvantis::Story::NodeId> _commands;
    // A passage may hold any number of prices, each looked up as it is met.
    std::unordered_set<Corvantis::Story::NodeId> _charged;
    std::optional<Corvantis::Story::PassageId> _wholePassage;
};

} // namespace Game
