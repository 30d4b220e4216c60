/*
 * Copies the engine's present state into the story data as the resume point, and for a choice
 * saves it before reporting the event.
 */
#include "play/story/StoryProgress.h"

#include "play/analytics/GameEvents.h"
#include "play/story/StoryData.h"
#include "play/story/StoryQueries.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;

StoryProgress::StoryProgress(const StoryEngine& engine, StoryData& storyData, ISaveService& save,
                             IAnalyticsService& analytics)
    : _engine(engine), _storyData(storyData), _save(save), _analytics(analytics) {}

void StoryProgress::MoveResumePoint() {
    _storyData.CurrentSnapshot = _engine.CreateSnapshot();
}

void StoryProgress::SaveResumePoint() {
    MoveResumePoint();
    _save.Save();
}

void StoryProgress::Commit(const Nodes::Link& link) {
    Commit(link, HasTopLevelPrice(link.Hook));
}

void StoryProgress::Commit(const Nodes::Link& link, bool hasPrice) {
    // The snapshot shows the engine where it stands, so the engine must have followed the link
    // before this call.
    SaveResumePoint();
    _analytics.LogEvent(Events::Story::Next(link.PassageId.Value, hasPrice));
}

} // namespace Game
