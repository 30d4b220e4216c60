#pragma once

#include "play/machine/GameplayState.h"

namespace Game {

class BaseClosableScreen;
class HudScreen;
class INavigationService;
class StorySection;

/// A state whose work, on a mini-game's screen, ends by entering another state.
/// Work that fails or gives up instead closes the screen and empties the story panel, and the HUD tells the player that
/// this part can't be played until the state is left: what is left to tap is the HUD's menu and restart.
class MiniGameState : public GameplayState {
protected:
    MiniGameState(GameplayStateMachine& machine, INavigationService& navigation, const BaseClosableScreen& screen,
                  const HudScreen& hud);

    virtual Engine::Task<> WorkAsync(Engine::CancellationToken token) = 0;

    INavigationService& Navigation() const { return _navigation; }
    const BaseClosableScreen& Screen() const { return _screen; }
    const HudScreen& Hud() const { return _hud; }
    StorySection& StoryPanel() const;
    Engine::Task<> CloseScreen() const;

private:
    void OnEnter() final;
    void OnExit() final;
    Engine::Task<> WorkOrCloseAsync(Engine::CancellationToken token);
    Engine::Task<> LeaveTheHudAlone() const;

    INavigationService& _navigation;
    const BaseClosableScreen& _screen;
    const HudScreen& _hud;
};

} // namespace Game
