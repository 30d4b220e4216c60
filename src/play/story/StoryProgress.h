#pragma once

#include "common/analytics/IAnalyticsService.h"
#include "common/save/ISaveService.h"
#include "story/StoryEngine.h"

namespace Game {

struct StoryData;

/// Keeps the player's place in the story.
class StoryProgress final {
public:
    StoryProgress(const Corvantis::Story::StoryEngine& engine, StoryData& storyData,
                  Corvantis::Common::ISaveService& save, Corvantis::Common::IAnalyticsService& analytics);

    /// Makes the engine's passage the resume point. It reaches the file with the next save.
    void MoveResumePoint();
    void SaveResumePoint();

    /// Saves a choice that has been taken, and reports it. It has a price if its hook has one at the top level.
    void Commit(const Corvantis::Story::Nodes::Link& link);
    void Commit(const Corvantis::Story::Nodes::Link& link, bool hasPrice);

private:
    const Corvantis::Story::StoryEngine& _engine;
    StoryData& _storyData;
    Corvantis::Common::ISaveService& _save;
    Corvantis::Common::IAnalyticsService& _analytics;
};

} // namespace Game
