/*
 * Looks for the first route whose tag the current passage has and enters its state, or else the
 * story loop. Mini-game screens other than the chosen one are told to close first.
 */
#include "play/states/SwitchState.h"

#include "play/states/StoryExecutorState.h"
#include "play/story/StoryQueries.h"

#include <algorithm>

namespace Game {

void SwitchState::OnEnter() {
    const auto route = std::ranges::find_if(_routes, [this](const MiniGameRoute& candidate) {
        return HasTag(CurrentPassage(_engine), candidate.Tag, LetterCase::Exact);
    });
    if (route != _routes.end()) {
        CloseMiniGamesExcept(route->Screen);
        route->Enter(Machine());
    } else {
        // A route made by To holds the address of a typeid, which does not equal null, so no such
        // screen is kept.
        CloseMiniGamesExcept(nullptr);
        Machine().EnterState<StoryExecutorState>();
    }
}

void SwitchState::CloseMiniGamesExcept(ScreenType kept) const {
    for (const auto& route : _routes) {
        if (route.Screen != kept) Forget(_navigation.CloseIfShown(route.Screen));
    }
}

} // namespace Game
