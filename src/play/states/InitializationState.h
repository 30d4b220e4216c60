/*
 * Opens the game scene's chain of states: its one step, OnEnter, runs when the machine enters it
 * and hands over to StartState.
 */
#pragma once

#include "common/analytics/IAnalyticsService.h"
#include "play/machine/GameplayState.h"
#include "play/story/StoryData.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

/// The first state of the game scene.
class InitializationState final : public GameplayState {
public:
    InitializationState(GameplayStateMachine& machine, Corvantis::Common::IAnalyticsService& analytics,
                        const StoryData& storyData, INavigationService& navigation)
        : GameplayState(machine), _analytics(analytics), _storyData(storyData), _navigation(navigation) {}

private:
    void OnEnter() override;

    Corvantis::Common::IAnalyticsService& _analytics;
    // Its Story must be set before entry, since OnEnter reads the title through it.
    const StoryData& _storyData;
    INavigationService& _navigation;
};

} // namespace Game
