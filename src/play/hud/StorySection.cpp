/*
 * Presents a story passage in a panel: speaker, typed text, then choices. A passage starts with
 * Clear, its nodes arrive through Speaker, Text and Link, and ShowLinks reveals the buttons that
 * Link has laid out unseen. The nodes themselves are kept beside the displayed strings, so a
 * change of language can build everything again. Construct has to run first, as it makes the
 * buttons and sets the engine and localization used by the rest.
 */
#include "play/hud/StorySection.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "common/localization/LocalizationData.h"
#include "common/messages/LocalizationMessages.h"
#include "engine/async/FrameLoop.h"
#include "engine/bus/MessageBus.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Motions.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "play/hud/ChoiceButton.h"
#include "play/story/StoryQueries.h"
#include "story/StoryEngine.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;
using Corvantis::Messages::Localization::LanguageChanged;

namespace {

// Hide moves the panel to this height, and Show brings it back to 0.
constexpr float HiddenY = -2000;
constexpr Seconds SlideTime = 0.5s;
constexpr Seconds FadeTime = 0.2s;
constexpr Seconds ResizeTime = 0.2s;
constexpr Seconds PauseBeforeLinks = 300ms;

} // namespace

void StorySection::Construct(StoryEngine& storyEngine, MessageBus& bus, LocalizationData& localizationData) {
    _storyEngine = &storyEngine;
    _localizationData = &localizationData;
    for (auto& button : _choiceButtons) {
        button = &_parts.ChoiceButtonPrefab(_parts.ChoiceButtonParent);
        button->Initialize(storyEngine);
    }
    Keep(_parts.Background.Clicked().Subscribe([this] { SkipTyping(); }));
    _parts.SpeakerTextEffect.SetEnabled(true);
    _parts.CurrentTextEffect.SetEnabled(true);
    Keep(bus.Subscribe<LanguageChanged>([this](const LanguageChanged& message) {
        // Only a visible panel is written again at once.
        if (!_hidden) UpdateText(message.Id);
    }));
}

Observable<Nodes::Link> StorySection::ClickedCommand() const {
    std::vector<Observable<Nodes::Link>> clicks;
    for (const auto* button : _choiceButtons) clicks.push_back(button->ClickedCommand());
    return Merge(std::move(clicks));
}

Task<> StorySection::Clear(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Comes before FadeOutText takes its token, so the new fade is tied to the token in force
    // after the reset.
    ResetCancellation();
    _parts.Speaker.SetActive(false);
    _speaker.reset();
    // A skip lasts for one passage, and so does the record that its text was cut.
    _skip = false;
    _cut = false;
    _texts.clear();
    _links.clear();
    _leftOut = 0;

    std::vector<Task<>> leaving;
    leaving.push_back(FadeOutText().Play(*this).Wait(token));
    for (auto* button : _choiceButtons) leaving.push_back(button->Deactivate(token));
    // The text and all the buttons leave together, so the wait is as long as the slowest of them.
    co_await WhenAll(std::move(leaving));
    _parts.SpeakerText.SetContent("");
}

Task<> StorySection::Speaker(Nodes::Speaker speaker, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _speaker = speaker;
    _parts.Speaker.SetActive(true);
    _parts.SpeakerText.SetContent(TextOf(speaker, _localizationData->CurrentOrDefault()));
    // The typewriter is not held up by the resizing; the wait after it covers only what is still
    // untyped.
    co_await UpdateGroupSize(_parts.SpeakerLayoutGroup, false);
    co_await UntilTyped(_parts.SpeakerTextEffect, token);
}

Task<> StorySection::Text(Nodes::Text text, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _texts.push_back(text);
    // The typewriter keeps what it has revealed, and goes on with the new text.
    _parts.CurrentText.SetContent(
        Shown(_parts.CurrentText.Content() + TextOf(text, _localizationData->CurrentOrDefault())));
    co_await Loop().NextFrame(token);

    // A tap earlier in the passage counts for the texts that follow too, so they appear whole
    // instead of being typed.
    if (_skip) _parts.CurrentTextEffect.SkipToEnd();
    co_await UpdateGroupSize(_parts.MainLayoutGroup, true);
    co_await UntilTyped(_parts.CurrentTextEffect, token);
}

Task<> StorySection::Link(Nodes::Link link, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (_links.size() == MaxChoices) {
        // Only the first link left out is remembered by name; the others are just counted for the
        // message in ShowLinks.
        if (_leftOut++ == 0) _firstLeftOut = link.Id.ToString();
        co_return;
    }
    // The size before the push is the new link's index, so link n sits on button n. ShowLinks
    // relies on that pairing.
    auto& button = *_choiceButtons[_links.size()];
    _links.push_back(link);
    // Has to precede SetText, because it blanks the old label and moves the button to the label of
    // its new layout. The unseen button already takes up room, so the panel can grow before
    // anything pops in.
    button.ShowHidden(link);
    button.SetText(LabelOf(*_storyEngine, link, _localizationData->CurrentOrDefault().Code));
    co_await UpdateGroupSize(_parts.MainLayoutGroup, true);
}

Task<> StorySection::ShowLinks(CancellationToken token) {
    // One line for the passage, however many links it has.
    if (_leftOut == 1) {
        Base::Log::Error("Choice '{}' is left out: a passage can show at most {}.", Base::Log::Outside(_firstLeftOut),
                         MaxChoices);
    } else if (_leftOut > 1) {
        Base::Log::Error("Choice '{}' and {} more are left out: a passage can show at most {}.",
                         Base::Log::Outside(_firstLeftOut), _leftOut - 1, MaxChoices);
    }
    // Reset so that another call does not report the same links again. With three left out, the
    // message names one and says 2 more.
    _leftOut = 0;
    // A change of background below the last link has hidden the panel, and no node is left to bring it back.
    if (_hidden && !_links.empty()) co_await WhenAll(Show(true, token), UpdateGroupSize(_parts.MainLayoutGroup, true));
    co_await Loop().Delay(PauseBeforeLinks, token);
    // Each button is awaited before the next, so they pop in one after another in the order of the
    // links.
    for (std::size_t index = 0; index < _links.size(); ++index) co_await _choiceButtons[index]->Show(token);
}

Task<> StorySection::Show(bool animate, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The flag changes before the slide starts, so a second Show during it returns at once, and a
    // Hide during it replaces the motion and turns the panel back.
    if (!std::exchange(_hidden, false)) co_return;
    co_await _rectMotion.Replace(*this, MoveYTo(Owner(), 0, animate ? SlideTime : 0s)).Wait(token);
}

Task<> StorySection::Hide(bool animate, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (std::exchange(_hidden, true)) co_return;
    // Without a slide the panel also gives up its size, so a later resize grows it from nothing.
    if (!animate) Owner().SizeDelta = {0, 0};
    co_await _rectMotion.Replace(*this, MoveYTo(Owner(), HiddenY, animate ? SlideTime : 0s)).Wait(token);
}

void StorySection::UpdateText(const LocaleId& localeId) {
    if (_speaker) {
        _parts.SpeakerText.SetContent(TextOf(*_speaker, localeId));
        _parts.SpeakerTextEffect.SkipToEnd();
    }
    // Built from the kept nodes, because the displayed string is in the old language. The length
    // limit is applied afresh, as a translation may be longer or shorter.
    _parts.CurrentText.SetContent(Shown(JoinedText(*_storyEngine, _texts, localeId.Code)));
    // What the player was reading is shown whole at once and not typed again.
    _parts.CurrentTextEffect.SkipToEnd();

    for (auto* button : _choiceButtons) {
        // A button without a link is unused or on its way out, and keeps its label.
        if (button->Link()) button->SetText(LabelOf(*_storyEngine, *button->Link(), localeId.Code));
    }
    // Another language needs another amount of room.
    Forget(UpdateGroupSize(_parts.SpeakerLayoutGroup, false));
    // This method is not a coroutine, so both resizings are started and left to finish by
    // themselves.
    Forget(UpdateGroupSize(_parts.MainLayoutGroup, true));
}

Task<> StorySection::UpdateGroupSize(LayoutGroup& layoutGroup, bool calculateHeight) {
    return ResizeToContent(&layoutGroup.Owner(), calculateHeight);
}

Task<> StorySection::ResizeToContent(Node* node, bool calculateHeight) {
    co_await node->Loop().NextFrame();
    // The preferred size is read only after two frames, which gives the layout time to take in new
    // content.
    co_await node->Loop().NextFrame();
    const Vec2 size = node->SizeDelta;
    // Only one side changes: a node of 600 by 200 that prefers a height of 340 goes to 600 by 340.
    // The width works likewise when calculateHeight is false.
    const Vec2 wanted = calculateHeight ? Vec2(size.x, node->PreferredHeight()) : Vec2(node->PreferredWidth(), size.y);
    co_await ResizeTo(*node, wanted, ResizeTime).Play(*node);
}

Motion StorySection::FadeOutText() const {
    // Runs however the fade ends. Without the alpha set back to 1, the next passage's text would
    // be typed unseen.
    const auto empty = [&text = _parts.CurrentText] {
        text.SetContent("");
        text.SetAlpha(1);
    };
    return FadeTo(_parts.CurrentText, 0, FadeTime).OnComplete(empty).OnCancel(empty).CanceledBy(_cancellation.Token());
}

void StorySection::SkipTyping() {
    // Remembered as well as acted on, so that Text can apply it to content that arrives later. The
    // speaker's typewriter is not touched.
    _skip = true;
    _parts.CurrentTextEffect.SkipToEnd();
}

Task<> StorySection::UntilTyped(const Typewriter& typewriter, const CancellationToken& token) const {
    return Loop().WaitUntil([&typewriter] { return !typewriter.IsWriting(); }, token);
}

std::string StorySection::TextOf(const INode& node, const LocaleId& localeId) const {
    return _storyEngine->LocalizedTextFor(node, localeId.Code);
}

std::string StorySection::Shown(std::string text) {
    // The limit counts characters while the string is cut in bytes, so the offset keeps a
    // multi-byte character from being split.
    const auto end = Base::CharacterOffset(text, LongestText);
    if (end == text.size()) return text;
    // Text calls this for each piece it adds, so the flag keeps the warning to one per passage.
    // The front of _texts exists here, because an empty passage has no text long enough to be cut.
    if (!std::exchange(_cut, true)) {
        Base::Log::Warning("Passage '{}' is cut after {} characters: a phone cannot show more of it.",
                           Base::Log::Outside(_texts.front().Id.PassageName()), LongestText);
    }
    text.resize(end);
    return text;
}

} // namespace Game
