/*
 * Drives a choice button through its life: it is laid out unseen for a link, pops in, reports taps
 * with that link, and shrinks away. The held link is the state that makes a tap count, and one
 * motion handle carries both scalings, so a new one replaces the old. Initialize has to come
 * first, because the layout choice reads the story engine and Activate uses the canvas group.
 */
#include "play/hud/ChoiceButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motions.h"
#include "engine/ui/Text.h"
#include "play/story/StoryQueries.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

constexpr Seconds PopTime = 0.2s;

} // namespace

bool ChoiceButton::StoryLinkCondition::Check(const StoryEngine& storyEngine, const Nodes::Link& link) const {
    const auto* passage = TargetOf(storyEngine.Story(), link);
    // CheckInternal takes the passage by reference, so the null test has to come first.
    return passage && CheckInternal(storyEngine, link, *passage);
}

bool ChoiceButton::StoryLinkCondition::AnyTag::CheckInternal(const StoryEngine&, const Nodes::Link&,
                                                             const Nodes::Passage& passage) const {
    return std::ranges::any_of(_ids, [&](const std::string& tag) { return HasTag(passage, tag, LetterCase::Exact); });
}

ChoiceButton::ChoiceButton(Parts parts)
    : _parts(std::move(parts)), _text(_parts.DefaultLayout.FindInChildren<Text>()) {}

void ChoiceButton::Initialize(const StoryEngine& storyEngine) {
    _storyEngine = &storyEngine;
    _canvasGroup = _parts.SelectButton.Owner().Find<CanvasGroup>();
}

Observable<Nodes::Link> ChoiceButton::ClickedCommand() const {
    // The link is looked up at the moment of the tap, so one subscription serves every link the
    // button is given later. The filter keeps the dereference below from meeting an empty
    // optional.
    return _parts.SelectButton.Clicked().Where([this](Unit) { return _link.has_value(); }).Select([this](Unit) {
        return *_link;
    });
}

void ChoiceButton::ShowHidden(const Nodes::Link& link) {
    for (const auto& view : _parts.Views) {
        if (view.Layout) view.Layout->SetActive(false);
    }
    auto& layout = LayoutFor(link);
    layout.SetActive(true);
    // The default layout stays active, so it must not keep a label under another.
    SetText("");
    _text = layout.FindInChildren<Text>();
    // Comes after the change of _text, because Activate sets the alpha of the label that _text
    // points to.
    ActivateAndHide(link);
}

void ChoiceButton::ActivateAndHide(const Nodes::Link& link) {
    _link = link;
    Activate(false);
    Owner().SetScale(1);
}

void ChoiceButton::SetText(std::string text) {
    _text->SetContent(std::move(text));
}

Task<> ChoiceButton::Show(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Activate(true);
    Owner().SetScale(0);
    co_await _scaleMotion.Replace(*this, ScaleTo(Owner(), 1, PopTime, Ease::OutBack)).Wait(token);
}

Task<> ChoiceButton::Deactivate(CancellationToken token) {
    // Dropped before the motion starts, so taps during the shrinking are already ignored.
    _link.reset();
    _parts.SelectButton.SetInteractable(false);
    const auto putAway = [this] { Owner().SetActive(false); };
    // The node is put away on cancel as well as on completion, so an interrupted shrink does not
    // leave it half-sized on screen.
    return _scaleMotion.Replace(*this, ScaleTo(Owner(), 0, PopTime, Ease::InBack).OnComplete(putAway).OnCancel(putAway))
        .Wait(std::move(token));
}

Node& ChoiceButton::LayoutFor(const Nodes::Link& link) const {
    const auto view = std::ranges::find_if(_parts.Views, [&](const ConditionLayout& candidate) {
        return candidate.Condition->Check(*_storyEngine, link);
    });
    // A passing view with a null Layout still ends the search, so it can claim some links for the
    // default layout ahead of later views.
    return view != _parts.Views.end() && view->Layout ? *view->Layout : _parts.DefaultLayout;
}

void ChoiceButton::Activate(bool visible) {
    // Canceling a shrink runs its putAway, which deactivates the node. That is why this comes
    // first and SetActive(true) last.
    _scaleMotion.Cancel();
    _parts.SelectButton.SetInteractable(visible);
    _canvasGroup->SetAlpha(visible ? 1 : 0);
    _text->SetAlpha(visible ? 1 : 0);
    Owner().SetActive(true);
}

} // namespace Game
