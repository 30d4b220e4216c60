#include "minigames/host/MiniGameDrawState.h"

#include "engine/async/FrameLoop.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "play/hud/HudScreen.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

MiniGameDrawState::MiniGameDrawState(GameplayStateMachine& machine, StoryEngine& engine, INavigationService& navigation,
                                     const BaseClosableScreen& screen, const HudScreen& hud)
    : MiniGameState(machine, navigation, screen, hud), _engine(engine) {}

Task<> MiniGameDrawState::ClearAndHideStoryPanel(CancellationToken token) const {
    co_await StoryPanel().Clear(token);
    co_await StoryPanel().Hide(false, token);
    // While the text faded, the player may have asked for the menu or the restart, which must not be covered.
    co_await Machine().Loop().WaitUntil([this] { return Hud().IsVisible() || Screen().IsVisible(); }, token);
}

MiniGameDrawState::PassageContent MiniGameDrawState::RunPassage() const {
    StoryEngineExtensions::SkipForced(_engine);
    return {.Texts = OfType<Nodes::Text>(_engine.Nodes()), .Links = OfType<Nodes::Link>(_engine.Nodes())};
}

} // namespace Game
