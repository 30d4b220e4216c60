/*
 * Hosts one mini-game view at a time and keeps the views it has built for later openings.
 * Construct must run before the first opening, because OnOpen uses the pointers it stores. OnOpen
 * hides the last view and initializes the one for the given template; ResultAsync then plays it,
 * and OnClose hides it.
 */
#include "minigames/host/MiniGameScreen.h"

#include "base/Errors.h"
#include "base/TypeName.h"
#include "engine/async/FrameLoop.h"
#include "minigames/host/IStoryChoiceSource.h"
#include "shell/GameFactory.h"

#include <stdexcept>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

void MiniGameScreen::Construct(StoryEngine& storyEngine, MiniService& miniGamesSystem, GameFactory& factory) {
    _storyEngine = &storyEngine;
    _miniGamesSystem = &miniGamesSystem;
    _factory = &factory;
}

IStoryChoiceSource* MiniGameScreen::ChoiceSource() const {
    return dynamic_cast<IStoryChoiceSource*>(ActiveMiniGame());
}

Task<MiniGameResult> MiniGameScreen::ResultAsync(CancellationToken token) {
    co_await State().WaitFor(ScreenState::Open, token);
    co_await Loop().NextFrame(token);
    auto* view = ActiveMiniGame();
    if (!view) throw Base::InvalidOperation("There is no mini-game to play.");
    // Closing the screen cancels the play, just as the caller's token does.
    const auto playing = CancellationTokenSource::Linked({token, ClosedCancellationToken()});
    co_return co_await view->PlayAsync(playing.Token());
}

void MiniGameScreen::OnOpen(const MiniGameProperties& properties) {
    if (!properties.Mini) throw std::invalid_argument("Mini-game prefab is missing.");
    _activeGameId = properties.GameId;
    // This must come before _lastMiniGame changes, or the old view would stay active beside the
    // new one.
    HideActiveMiniGame();

    _lastMiniGame = ViewFor(*properties.Mini);
    auto* view = ActiveMiniGame();
    if (!view) {
        const auto viewClass = Base::ShortTypeName(properties.Mini->ViewClass);
        throw Base::InvalidOperation("MiniGame of type " + viewClass + " is not registered.");
    }
    view->Init(*_miniGamesSystem, *_storyEngine, NavigationService(), properties);
}

void MiniGameScreen::OnClose() {
    HideActiveMiniGame();
    // _lastMiniGame stays set, but with no active id ViewOf returns null.
    _activeGameId.reset();
}

MiniGameScreen::HostedView MiniGameScreen::ViewFor(const MiniTemplate& prefab) {
    // The key is the view's class, so mini-games with the same class share one view, and Init has
    // to reset it.
    if (const auto known = _miniGames.find(prefab.ViewClass); known != _miniGames.end()) return known->second;
    auto& view = _factory->Instantiate(prefab.Build, &_parts.MiniGamesContainer);
    return _miniGames[prefab.ViewClass] = {&view, view.DestroyedToken()};
}

void MiniGameScreen::HideActiveMiniGame() const {
    if (auto* view = ActiveMiniGame()) view->Hide();
}

} // namespace Game
