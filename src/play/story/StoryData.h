#pragma once

#include "play/story/PaidPrices.h"
#include "story/StoryEngine.h"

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
    /// Since the last choice that moved the resume point: paid in advance, as the passage was told, or by a choice that
    /// leaves the resume point where it was, such as a character's.
    PaidPrices Paid;
};

} // namespace Game
