/*
 * Moves the resume point, asks for a review at the configured passage, and enters StoryDrawState.
 */
#include "play/states/StoryStartState.h"

#include "play/states/StoryDrawState.h"
#include "play/story/StoryData.h"
#include "play/story/StoryProgress.h"
#include "shell/settings/ProjectConfig.h"

namespace Game {

using namespace Engine;

void StoryStartState::OnEnter() {
    Forget(StartAsync(ExitStateCancelationToken()));
}

Task<> StoryStartState::StartAsync(CancellationToken token) {
    _progress.MoveResumePoint();
    if (!_storyData.ReviewRequested && _engine.PassageId().Value == _projectConfig.ReviewNode()) {
        // Set before the wait, so a second arrival meanwhile does not ask again.
        _storyData.ReviewRequested = true;
        co_await _review.RequestReview();
        // If the state was left during the request, StoryDrawState must not be entered from here.
        token.ThrowIfCancellationRequested();
    }
    Machine().EnterState<StoryDrawState>();
}

} // namespace Game
