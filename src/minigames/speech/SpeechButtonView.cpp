/*
 * Ties one story link to a button, so that a tap comes out as that link. The button is made active
 * first, then given its link and label, then faded in; it takes taps only after a later
 * SetInteractable(true).
 */
#include "minigames/speech/SpeechButtonView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motions.h"
#include "engine/ui/Text.h"
#include "minigames/host/ViewWaits.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

constexpr Seconds FadeInTime = 0.25s;

} // namespace

Observable<Nodes::Link> SpeechButtonView::Clicked() const {
    // The link is read when the tap comes, so a subscription made before Init still yields the
    // current one.
    return _parts.Button.Clicked().Select([this](Unit) { return _link; });
}

void SpeechButtonView::Init(Nodes::Link link, std::string label) {
    _link = std::move(link);
    SetLabel(std::move(label));
    SetInteractable(false);
}

void SpeechButtonView::SetLabel(std::string label) {
    _parts.ButtonText.SetContent(std::move(label));
}

void SpeechButtonView::SetInteractable(bool interactable) {
    _parts.Button.SetInteractable(interactable);
}

void SpeechButtonView::SetActive(bool active) {
    SetInteractable(false);
    _parts.CanvasGroup.SetAlpha(0);
    Owner().SetActive(active);
}

Task<> SpeechButtonView::FadeInAsync(CancellationToken token) {
    _parts.CanvasGroup.SetAlpha(0);
    return PlayOn(*this, FadeTo(_parts.CanvasGroup, 1, FadeInTime), std::move(token));
}

} // namespace Game
