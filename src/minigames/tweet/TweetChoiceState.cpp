/*
 * Connects the shared choice state to the view that the mini-game screen hosts. The choice source
 * and the view are looked up afresh on each call.
 */
#include "minigames/tweet/TweetChoiceState.h"

#include "minigames/tweet/TweetDrawState.h"
#include "minigames/tweet/TweetGameView.h"
#include "minigames/tweet/TweetResolver.h"

namespace Game {

TweetChoiceState::TweetChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                                   INavigationService& navigation, const MiniGameScreen& screen, const HudScreen& hud)
    : MiniGameChoiceState(machine, choices, progress, navigation, screen, hud), _host(screen) {}

const IStoryChoiceSource& TweetChoiceState::ChoiceSource() const {
    // The host must have a choice source by the time this is called.
    return *_host.ChoiceSource();
}

bool TweetChoiceState::EndsMiniGame(const Link& link) const {
    const auto* view = _host.ViewOf<TweetGameView>(TweetResolver::TweetTag);
    // Without a tweet view no link ends the game.
    return view && view->IsContinuation(link);
}

void TweetChoiceState::ReturnToChoices() {
    // Goes back through the draw state, where a speech only enables its buttons again.
    DrawAgain<TweetDrawState>();
}

} // namespace Game
