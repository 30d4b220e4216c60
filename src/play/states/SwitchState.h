#pragma once

#include "play/machine/GameplayState.h"
#include "shell/navigation/INavigationService.h"
#include "story/StoryEngine.h"

#include <string>
#include <vector>

namespace Game {

/// Sends the passages with a tag to a mini-game.
struct MiniGameRoute {
    template <class TState, class TScreen>
    static MiniGameRoute To(std::string tag) {
        return {std::move(tag), [](GameplayStateMachine& machine) { machine.EnterState<TState>(); }, &typeid(TScreen)};
    }

    std::string Tag;
    void (*Enter)(GameplayStateMachine&);
    ScreenType Screen;
};

/// The first whose tag a passage has, letter for letter, is taken.
using MiniGameRoutes = std::vector<MiniGameRoute>;

/// Hands the current passage to its mini-game or to the story loop, and closes the screen of any other mini-game.
class SwitchState final : public GameplayState {
public:
    SwitchState(GameplayStateMachine& machine, const Corvantis::Story::StoryEngine& engine,
                const MiniGameRoutes& routes, INavigationService& navigation)
        : GameplayState(machine), _engine(engine), _routes(routes), _navigation(navigation) {}

private:
    void OnEnter() override;
    void CloseMiniGamesExcept(ScreenType kept) const;

    const Corvantis::Story::StoryEngine& _engine;
    const MiniGameRoutes& _routes;
    INavigationService& _navigation;
};

} // namespace Game
