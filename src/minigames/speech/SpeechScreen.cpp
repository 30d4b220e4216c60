/*
 * Draws a speech one stage at a time: it types the new words, then fades in a button for each link
 * or a single continue button. DrawAsync stores the stage with a snapshot of the story, and the
 * texts and labels are built from these, also when the locale changes later. Taps on either kind
 * of button go through Submit, which lets one link out each time EnableChoices is called.
 */
#include "minigames/speech/SpeechScreen.h"

#include "engine/assets/Locales.h"
#include "engine/async/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "minigames/host/ViewWaits.h"
#include "play/story/StoryQueries.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

constexpr Seconds FadeTime = 0.5s;
constexpr float NearlyOpaque = 0.99f;

} // namespace

// The pool takes its prefab from _parts, as the parameter has been moved from by then. _parts must
// therefore stay declared before _buttonPool.
SpeechScreen::SpeechScreen(Parts parts)
    : BaseScreen(parts.Screen),
      _parts(std::move(parts)),
      _buttonPool(_parts.ChoiceButtonPrefab, _parts.ButtonsContainer) {}

// Has to run before the first opening, which subscribes to the locales, and before any draw, which
// needs the engine.
void SpeechScreen::Construct(const StoryEngine& storyEngine, const Locales& locales) {
    _storyEngine = &storyEngine;
    _locales = &locales;
}

Task<> SpeechScreen::DrawAsync(std::vector<Nodes::Text> content, std::string localeCode, std::vector<Link> links,
                               bool isEnding, CancellationToken token) {
    _content = std::move(content);
    _links = std::move(links);
    _localeCode = std::move(localeCode);
    _snapshot = _storyEngine->CreateSnapshot();
    ResetChoices();

    // OnOpen sets the alpha to 0, so the first stage after it fades the screen in; at 0.99 or
    // above the fade is skipped.
    if (_parts.CanvasGroup.Alpha() < NearlyOpaque) co_await FadeInAsync(_parts.CanvasGroup, token);
    co_await WriteTextAsync(token);
    co_await (isEnding && _links.size() == 1 ? ShowContinuationAsync(token) : ShowChoicesAsync(token));
}

void SpeechScreen::OnOpen() {
    ResetChoices();
    _snapshot.reset();
    _parts.CanvasGroup.SetAlpha(0);
    _parts.Text.SetContent({});
    ClosedDisposables.Add(_parts.ContinueButton.Clicked().Subscribe([this] {
        if (_continuation) Submit(*_continuation);
    }));
    ClosedDisposables.Add(
        _locales->SelectedChanged().Subscribe([this](const Locale& locale) { RefreshLocale(locale.Code); }));
    _isReady = true;
}

void SpeechScreen::OnClose() {
    // The buttons themselves stay out of the pool until the next ResetChoices.
    _acceptingChoices = false;
    _buttonSubscriptions.Clear();
    _isReady = false;
}

Task<> SpeechScreen::WriteTextAsync(CancellationToken token) {
    auto& writer = _parts.MainTextWriter;
    // Read before the content is replaced, because the new text repeats the old words and only the
    // rest is to be typed.
    const auto alreadySaid = writer.CurrentIndex();
    _parts.Text.SetContent(FullText());
    // Raising the length to 1 keeps the unsigned subtraction from wrapping on an empty text.
    const auto lastCharacter = std::max(writer.Length(), std::size_t{1}) - 1;
    co_await Loop().NextFrame(token);

    // From index 10, a text of 25 characters goes on at 10, while one of 6 starts at 5, its last
    // character.
    writer.ResetTo(std::min(alreadySaid, lastCharacter));
    writer.Start();
    co_await WhenAny(writer.Finished().Next(token), _parts.TextSkipButton.Clicked().Next(token));
    writer.SkipToEnd();
}

Task<> SpeechScreen::ShowChoicesAsync(CancellationToken token) {
    std::vector<Task<>> fades;
    for (const auto& link : _links) {
        // Buttons are added in the order of the links, which RefreshLocale relies on to match them
        // by index.
        auto& button = *_buttons.emplace_back(&_buttonPool.Get());
        button.SetActive(true);
        button.Init(link, LabelFor(link));
        _buttonSubscriptions.Add(button.Clicked().Subscribe([this](const Link& chosen) { Submit(chosen); }));
        fades.push_back(button.FadeInAsync(token));
    }
    return WhenAll(std::move(fades));
}

Task<> SpeechScreen::ShowContinuationAsync(CancellationToken token) {
    // Set before the choices are enabled, since SetAcceptingChoices leaves the continue button
    // dead without it.
    _continuation = _links.front();
    _parts.ContinueButton.Owner().SetActive(true);
    return FadeInAsync(_parts.ContinueButtonGroup, std::move(token));
}

Task<> SpeechScreen::FadeInAsync(CanvasGroup& group, CancellationToken token) {
    return PlayOn(*this, FadeTo(group, 1, FadeTime), std::move(token));
}

void SpeechScreen::Submit(const Link& link) {
    if (!_acceptingChoices) return;
    // Closed before the command runs, so that a listener which enables the choices again is not
    // overruled on return.
    SetAcceptingChoices(false);
    _choiceCommand.Execute(link);
}

void SpeechScreen::SetAcceptingChoices(bool accepting) {
    _acceptingChoices = accepting;
    _parts.ContinueButton.SetInteractable(accepting && _continuation);
    for (auto* button : _buttons) button->SetInteractable(accepting);
}

void SpeechScreen::ResetChoices() {
    SetAcceptingChoices(false);
    _continuation.reset();
    // Dropped before the buttons are released, or a reused button would also submit its former
    // link.
    _buttonSubscriptions.Clear();
    _buttonPool.ReleaseAll(_buttons);
    _parts.ContinueButton.Owner().SetActive(false);
    _parts.ContinueButtonGroup.SetAlpha(0);
}

void SpeechScreen::RefreshLocale(const std::string& localeCode) {
    if (!_snapshot || localeCode == _localeCode) return;
    _localeCode = localeCode;
    _parts.Text.SetContent(FullText());
    // Goes by the buttons, not the links: a continue button has a link but no entry here.
    for (std::size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetLabel(LabelFor(_links[i]));
    // The index reached in the former language does not fit the new text, so that is shown whole.
    _parts.MainTextWriter.SkipToEnd();
}

std::string SpeechScreen::FullText() const {
    // value() throws without a snapshot, so this must not run before DrawAsync has taken one.
    return JoinedText(*_storyEngine, _content, _localeCode, &_snapshot.value());
}

std::string SpeechScreen::LabelFor(const Link& link) const {
    return LabelOf(*_storyEngine, link, _localeCode, &_snapshot.value());
}

} // namespace Game
