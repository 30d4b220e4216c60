/*
 * Stands between routing and drawing in the story loop. As a rule it goes straight on to
 * StoryDrawState; it waits just for the review request, which is not repeated while StoryData
 * holds the flag for it.
 */
#pragma once

#include "common/review/IReviewService.h"
#include "play/machine/GameplayState.h"
#include "story/StoryEngine.h"

namespace Game {

class ProjectConfig;
class StoryProgress;
struct StoryData;

/// Makes the passage the resume point, and asks for a review if it is the passage for that.
class StoryStartState final : public GameplayState {
public:
    StoryStartState(GameplayStateMachine& machine, const Corvantis::Story::StoryEngine& engine, StoryData& storyData,
                    StoryProgress& progress, const ProjectConfig& projectConfig,
                    Corvantis::Common::IReviewService& review)
        : GameplayState(machine),
          _engine(engine),
          _storyData(storyData),
          _progress(progress),
          _projectConfig(projectConfig),
          _review(review) {}

private:
    void OnEnter() override;
    Engine::Task<> StartAsync(Engine::CancellationToken token);

    // Read for the passage's id; the position is not moved here.
    const Corvantis::Story::StoryEngine& _engine;
    // Written as well as read, since ReviewRequested is set here.
    StoryData& _storyData;
    StoryProgress& _progress;
    const ProjectConfig& _projectConfig;
    Corvantis::Common::IReviewService& _review;
};

} // namespace Game
