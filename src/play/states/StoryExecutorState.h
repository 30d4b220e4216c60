#pragma once

#include "play/machine/GameplayState.h"

namespace Game {

class HudScreen;
class INavigationService;

struct StoryStateData {
    /// Whether the HUD has been prepared for the story loop.
    bool Initialized = false;
};

/// The way into the story loop.
class StoryExecutorState final : public GameplayState {
public:
    StoryExecutorState(GameplayStateMachine& machine, const StoryStateData& data)
        : GameplayState(machine), _data(data) {}

private:
    void OnEnter() override;

    const StoryStateData& _data;
};

class StoryInitializeState final : public GameplayState {
public:
    StoryInitializeState(GameplayStateMachine& machine, StoryStateData& data, const HudScreen& hud,
                         INavigationService& navigation)
        : GameplayState(machine), _data(data), _hud(hud), _navigation(navigation) {}

private:
    void OnEnter() override;

    StoryStateData& _data;
    const HudScreen& _hud;
    INavigationService& _navigation;
};

} // namespace Game
