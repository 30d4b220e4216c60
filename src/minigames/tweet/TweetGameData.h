#pragma once

#include "story/Nodes.h"

#include <optional>
#include <vector>

namespace Game {

struct TweetOption {
    Corvantis::Story::Nodes::Link ChoiceLink;
    Corvantis::Story::Nodes::Passage OutcomePassage;
    std::vector<Corvantis::Story::Nodes::Text> PostText;
    std::vector<Corvantis::Story::Nodes::Set> OutcomeSets;
    /// The outcome's first link.
    std::optional<Corvantis::Story::Nodes::Link> ContinuationLink;
};

/// A prompt with its options. All the nodes are those of their passage's top level.
struct TweetGameData {
    Corvantis::Story::Nodes::Link EntryLink;
    Corvantis::Story::Nodes::Passage TweetPassage;
    std::vector<Corvantis::Story::Nodes::Text> Prompt;
    std::vector<Corvantis::Story::Nodes::Set> InitialSets;
    std::vector<TweetOption> Options;
};

} // namespace Game
