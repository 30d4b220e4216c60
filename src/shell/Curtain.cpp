/*
 * Fades the curtain in and out, moves its loader and puts up a start failure. Show and Hide both
 * go through Fade. The fade, the loader and the background each have a motion handle of their own,
 * so one can move without replacing another.
 */
#include "shell/Curtain.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Motions.h"

namespace Game {

using namespace Engine;

Task<> Curtain::Show(bool animate, bool hasLoader) {
    Owner().SetActive(true);
    _parts.LoaderObject.SetActive(hasLoader);
    _parts.Failure.SetActive(false);
    co_await Fade(1, animate);
}

Task<> Curtain::Hide(bool animate) {
    co_await Fade(0, animate);
    // Only after the fade, or the curtain would vanish at once.
    Owner().SetActive(false);
}

Task<> Curtain::ApplyProgress(float progress, std::optional<Seconds> dampingTime) {
    const auto duration = dampingTime.value_or(_parts.DampingTime);
    co_await _loaderMotion.Replace(*this, FillTo(_parts.Loader, progress, duration, Ease::OutQuart));
}

Task<> Curtain::Reveal() {
    co_await _backgroundMotion.Replace(*this, ScaleTo(_parts.Background, 1.1f, 2s));
}

namespace {

std::string_view EntryOf(StartFailure failure) {
    // With no default label, a compiler can warn of an unhandled reason; Other leaves the switch
    // for the general entry.
    switch (failure) {
    case StartFailure::StoryUnreachable: return "story_unreachable";
    case StartFailure::StoryRefused: return "story_refused";
    case StartFailure::StoryCertificateRefused: return "story_certificate_refused";
    case StartFailure::StoryUnreadable: return "story_unreadable";
    case StartFailure::DataFolderInUse: return "data_in_use";
    case StartFailure::Other: break;
    }
    return "start_failed";
}

} // namespace

void Curtain::ShowFailure(StartFailure failure) {
    Forget(Show(false, false));
    _parts.FailureMessage.SetEntry("UI", std::string(EntryOf(failure)));
    // Show switches this node off, so it is switched on after that call.
    _parts.Failure.SetActive(true);
}

Observable<> Curtain::RetryRequested() const {
    return _parts.RetryButton.Clicked();
}

Task<> Curtain::Fade(float alpha, bool animate) {
    // A fade without animation still goes through the handle, and so takes the place of one that
    // is running.
    co_await _fadeMotion.Replace(*this, FadeTo(_parts.Group, alpha, animate ? 0.5s : 0s));
}

} // namespace Game
