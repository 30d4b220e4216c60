#pragma once

#include "story/StoryEngine.h"

#include <optional>
#include <string>

namespace Game {

struct StoryData {
    /// Null until the start-up has loaded it.
    Corvantis::Story::StoryPtr Story;
    /// The resume point: the next launch plays this passage from its top.
    Corvantis::Story::StorySnapshot CurrentSnapshot{Corvantis::Story::StoryEngine::StartPassageId};
    /// Not saved: the review is asked for once in each run.
    bool ReviewRequested = false;
    std::string BackgroundId;
    /// Where the last choice led, once that passage's top-level prices have been paid: in advance, or as it was told.
    std::optional<Corvantis::Story::PassageId> PrepaidPassage;
};

} // namespace Game
