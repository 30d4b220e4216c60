/*
 * Draws the story's current passage on the speech screen, then hands over to the choice state. The
 * screen has to be open and ready before the passage is run and its texts and links are passed on.
 */
#include "minigames/speech/SpeechDrawState.h"

#include "base/Errors.h"
#include "engine/assets/Locales.h"
#include "engine/async/FrameLoop.h"
#include "minigames/speech/SpeechChoiceState.h"
#include "minigames/speech/SpeechResolver.h"
#include "play/story/StoryQueries.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

SpeechDrawState::SpeechDrawState(GameplayStateMachine& machine, StoryEngine& storyEngine,
                                 INavigationService& navigation, SpeechScreen& screen, const HudScreen& hud,
                                 const Locales& locales)
    : MiniGameDrawState(machine, storyEngine, navigation, screen, hud), _speech(screen), _locales(locales) {}

Task<> SpeechDrawState::DrawAsync(CancellationToken token) {
    const auto& passage = CurrentPassage(Story());
    const bool isEnding = SpeechResolver::IsSpeechEnding(Story().Story(), passage);
    co_await ClearAndHideStoryPanel(token);
    // A screen that is still visible is reused, since opening it again would blank the words typed
    // so far.
    if (!_speech.IsVisible()) Navigation().Open<SpeechScreen>();
    // Readiness comes at the end of OnOpen, which clears the text and the choices that a draw
    // sets.
    co_await Machine().Loop().WaitUntil([this] { return _speech.IsReady(); }, token);

    auto [texts, links] = RunPassage();
    if (links.empty()) throw Base::InvalidOperation("Speech passage '" + passage.Id.Value + "' has no active choices.");
    co_await _speech.DrawAsync(std::move(texts), _locales.Selected()->Code, std::move(links), isEnding, token);
    // Entered before the choices are enabled, so no link can be submitted ahead of it.
    Machine().EnterState<SpeechChoiceState>();
    _speech.EnableChoices();
}

} // namespace Game
