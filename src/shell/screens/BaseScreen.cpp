#include "shell/screens/BaseScreen.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "shell/navigation/INavigationService.h"
#include "shell/screens/ScreenAnimation.h"

namespace Game {

using namespace Engine;

void BaseClosableScreen::Close() {
    OnClose();
    // Whoever waits for the close resumes inside it, and may open the screen again: that opening must be left whole.
    auto subscriptions = std::exchange(ClosedDisposables, {});
    const auto phase = std::exchange(_closed, {});
    _state.Set(ScreenState::Closed);
    if (!IsOpen()) Owner().SetActive(false);
    subscriptions.Clear();
    phase.Cancel();
}

Task<> BaseClosableScreen::ShowAsync(bool animate) {
    OnBeforeShow();
    _visibility.Set(ScreenVisibility::Visible);
    _appearing = true;
    if (animate && _parts.Animation) co_await _parts.Animation->AppearAsync({});
    _appearing = false;
    OnAfterShow();
}

Task<> BaseClosableScreen::HideAsync(bool animate) {
    OnBeforeHide();
    _visibility.Set(ScreenVisibility::Hidden);
    if (animate && _parts.Animation) co_await _parts.Animation->DisappearAsync({});
    OnAfterHide();
    HiddenDisposables.Clear();
    _hidden.Renew();
}

void BaseClosableScreen::Initialize() {
    if (_parts.BackButton) Keep(_parts.BackButton->Clicked().Subscribe([this] { CloseSelf(); }));
    OnInitialize();
}

void BaseClosableScreen::CloseSelf() {
    Forget(_navigation->CloseAsync(&typeid(*this), true));
}

Task<> BaseClosableScreen::CloseSelfNextFrame() {
    const auto closed = ClosedCancellationToken();
    do co_await Loop().NextFrame(closed);
    while (!IsVisible());
    CloseSelf();
}

void BaseClosableScreen::BringToFront() {
    Owner().SetAsLastSibling();
}

void BaseClosableScreen::Activate() {
    Owner().SetActive(true);
}

void BaseClosableScreen::Influence(Traits& traits) const {
    // The second half of a double tap must not press what the first half has only begun to bring up.
    traits.BlocksPointer &= IsVisible() && !_appearing;
}

void BaseScreen::Open() {
    BringToFront();
    MarkOpen();
    Activate();
    OnOpen();
}

} // namespace Game
