#pragma once

#include "story/Nodes.h"

#include <vector>

namespace Game {

struct SpeechChoice {
    Corvantis::Story::Nodes::Link Link;
    /// The top-level sets of the link's hook.
    std::vector<Corvantis::Story::Nodes::Set> Effects;
};

struct SpeechStage {
    Corvantis::Story::Nodes::Passage Passage;
    /// At any depth; the sets and the choices are those of the top level.
    std::vector<Corvantis::Story::Nodes::Text> Text;
    std::vector<Corvantis::Story::Nodes::Set> InitialSets;
    std::vector<SpeechChoice> Choices;
};

struct SpeechEnding {
    Corvantis::Story::Nodes::Passage Passage;
    /// At any depth, as are the continuations; the branches are those of the top level.
    std::vector<Corvantis::Story::Nodes::Text> Text;
    std::vector<Corvantis::Story::Nodes::Branch> ResultBranches;
    std::vector<Corvantis::Story::Nodes::Link> PossibleContinuations;
};

/// A whole speech. Its stages and its endings are listed breadth first.
struct SpeechGameData {
    Corvantis::Story::Nodes::Link EntryLink;
    Corvantis::Story::Nodes::Passage StartPassage;
    std::vector<SpeechStage> Stages;
    std::vector<SpeechEnding> Endings;
};

} // namespace Game
