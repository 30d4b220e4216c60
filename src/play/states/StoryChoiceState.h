#pragma once

#include "play/machine/GameplayState.h"
#include "story/Nodes.h"

namespace Game {

class ChoiceRunner;
class HudScreen;
class ITimerService;
class StoryProgress;

/// Waits until a choice has been taken, saves it, and has the next passage routed.
class StoryChoiceState final : public GameplayState {
public:
    StoryChoiceState(GameplayStateMachine& machine, const HudScreen& hud, ChoiceRunner& choices,
                     StoryProgress& progress, ITimerService& timers)
        : GameplayState(machine), _hud(hud), _choices(choices), _progress(progress), _timers(timers) {}

private:
    void OnEnter() override;
    Engine::Task<> WaitForChoice(Engine::CancellationToken token);
    void Commit(const Corvantis::Story::Nodes::Link& link);

    const HudScreen& _hud;
    ChoiceRunner& _choices;
    StoryProgress& _progress;
    ITimerService& _timers;
};

} // namespace Game
