#pragma once

#include "play/machine/GameplayState.h"

namespace Game {

class BaseClosableScreen;
class INavigationService;

/// A state whose work, on a mini-game's screen, ends by entering another state.
/// Work that fails or gives up instead closes the screen: the HUD under it still offers the menu and the restart.
class MiniGameState : public GameplayState {
protected:
    MiniGameState(GameplayStateMachine& machine, INavigationService& navigation, const BaseClosableScreen& screen);

    virtual Engine::Task<> WorkAsync(Engine::CancellationToken token) = 0;

    INavigationService& Navigation() const { return _navigation; }
    const BaseClosableScreen& Screen() const { return _screen; }
    Engine::Task<> CloseScreen() const;

private:
    void OnEnter() final;
    Engine::Task<> WorkOrCloseAsync(Engine::CancellationToken token);

    INavigationService& _navigation;
    const BaseClosableScreen& _screen;
};

} // namespace Game
