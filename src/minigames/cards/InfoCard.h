#pragma once

#include "story/StorySnapshot.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

/// One hire or info card, as its detail passage produced it.
struct InfoCard {
    /// From the source passage to the detail passage.
    Corvantis::Story::Nodes::Link PreviewLink;
    Corvantis::Story::Nodes::Passage DetailPassage;
    std::optional<Corvantis::Story::Nodes::Link> SelectLink;
    Corvantis::Story::Values::Variable Image;
    Corvantis::Story::Values::Variable Button;
    std::optional<Corvantis::Story::Nodes::Speaker> Title;
    std::vector<Corvantis::Story::Nodes::Text> Description;
    /// Every other local variable that the passage sets.
    std::vector<Corvantis::Story::Values::Variable> Data;
    /// The story at the end of the detail passage, against which the card's texts and variables are read.
    std::shared_ptr<const Corvantis::Story::StorySnapshot> Snapshot;

    bool operator==(const InfoCard&) const = default;
};

struct InfoCardBuildResult {
    std::vector<InfoCard> Cards;
};

} // namespace Game
