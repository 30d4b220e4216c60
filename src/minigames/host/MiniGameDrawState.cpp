#include "minigames/host/MiniGameDrawState.h"

#include "engine/async/Failure.h"
#include "play/hud/HudScreen.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

MiniGameDrawState::MiniGameDrawState(GameplayStateMachine& machine, StoryEngine& engine, INavigationService& navigation,
                                     const BaseClosableScreen& screen, const HudScreen& hud)
    : GameplayState(machine), _engine(engine), _navigation(navigation), _screen(screen), _hud(hud) {}

StorySection& MiniGameDrawState::StoryPanel() const {
    return _hud.StorySection();
}

Task<> MiniGameDrawState::ClearAndHideStoryPanel(CancellationToken token) const {
    co_await StoryPanel().Clear(token);
    co_await StoryPanel().Hide(false, token);
}

MiniGameDrawState::PassageContent MiniGameDrawState::RunPassage() const {
    while (_engine.MoveNext()) continue;
    return {.Texts = OfType<Nodes::Text>(_engine.Nodes()), .Links = OfType<Nodes::Link>(_engine.Nodes())};
}

void MiniGameDrawState::OnEnter() {
    Forget(DrawOrCloseAsync(ExitStateCancelationToken()));
}

Task<> MiniGameDrawState::DrawOrCloseAsync(CancellationToken token) {
    try {
        co_await DrawAsync(token);
    } catch (...) {
        LogCurrentFailure();
    }
    // A drawing that succeeded has left this state.
    if (!token.IsCancellationRequested()) co_await _navigation.CloseIfShown(&typeid(_screen));
}

} // namespace Game
