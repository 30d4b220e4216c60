/*
 * Slides an order and its buttons onto the desk, takes one answer, seals the order and moves it
 * off before the chosen link is reported. DrawAsync leaves the buttons off, EnableChoices turns
 * them on, and a press runs SelectAsync. Animations watch the session's token, which Hide cancels
 * and Init renews, so an answer from an ended session is not reported.
 */
#include "minigames/order/OrderGameView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motions.h"
#include "minigames/host/ViewWaits.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::size_t MaxSpareOrders = 2;

} // namespace

// The pool and the rest position read from _parts because the parameter has already been moved
// from, so _parts must stay declared before both. The seal's position is kept here, before any
// flight, to restore it after one that was cut short.
OrderGameView::OrderGameView(Parts parts)
    : _parts(std::move(parts)),
      _orderPool(_parts.OrderPrefab, _parts.OrderParent, MaxSpareOrders),
      _sealRestLocalPosition(_parts.SealImage.Owner().AnchoredPosition) {}

// The session is cancelled before the order goes back to the pool, so that an animation still
// under way finds its token cancelled.
void OrderGameView::Hide() {
    _sessionCts.Cancel();
    SetButtons(false);
    ReleaseOrder();
    MiniBase::Hide();
}

void OrderGameView::Init(MiniService& miniService, Corvantis::Story::StoryEngine& storyEngine,
                         INavigationService& navigationService, const MiniGameProperties& properties) {
    _sessionCts.Renew();
    _isLastOrder = false;
    SetButtons(false);
    ReleaseOrder();
    MiniBase::Init(miniService, storyEngine, navigationService, properties);
    _parts.SealImage.Owner().AnchoredPosition = _sealRestLocalPosition;
}

// Completes at once with a failure, since this view gives its answers through ChoiceCommand and
// not as a result of play.
Task<MiniGameResult> OrderGameView::PlayAsync(CancellationToken /*token*/) {
    return FromResult(MiniGameResult::Failed());
}

Task<> OrderGameView::DrawAsync(Content content, CancellationToken token) {
    // Either the caller or the end of the session can stop the drawing. The linked source is a
    // local, so it lives as long as the coroutine does.
    const auto drawing = CancellationTokenSource::Linked({token, _sessionCts.Token()});
    token = drawing.Token();
    SetButtons(false);
    ReleaseOrder();
    _approveLink = std::move(content.ApproveLink);
    _declineLink = std::move(content.DeclineLink);
    _isLastOrder = content.IsLastOrder;

    auto& order = _orderPool.Get();
    _currentOrder = &order;
    order.Setup(std::move(content.Title), std::move(content.Description), std::move(content.Footer));
    order.Owner().AnchoredPosition = _parts.StartOrderAnchoredPosition;
    _parts.ButtonsBar.AnchoredPosition = _parts.StartButtonsAnchoredPosition;
    _parts.SealImage.Owner().AnchoredPosition = _sealRestLocalPosition;
    _parts.SealImage.SetAlpha(0);

    co_await MoveAsync(order.Owner(), _parts.TargetOrderAnchoredPosition, _parts.AnimationOrderInDuration, token);
    co_await WaitUntilWritten(order.DescriptionWriter(), token);
    co_await MoveAsync(_parts.ButtonsBar, _parts.TargetButtonsAnchoredPosition, _parts.AnimationButtonsInDuration,
                       token);
}

// Links are compared by id. Both answers are kept after the order is released, so the link that
// SelectAsync has just reported can still be tested here.
bool OrderGameView::IsFinalChoice(const Link& link) const {
    const auto matches = [&](const std::optional<Link>& answer) { return answer && answer->Id == link.Id; };
    return _isLastOrder && (matches(_approveLink) || matches(_declineLink));
}

void OrderGameView::OnCreated() {
    Keep(_parts.ApproveButton.Clicked().Subscribe([this] { Forget(SelectAsync(_approveLink, true)); }));
    Keep(_parts.DeclineButton.Clicked().Subscribe([this] { Forget(SelectAsync(_declineLink, false)); }));
}

Task<> OrderGameView::SelectAsync(std::optional<Link> link, bool approve) {
    // A second press during the animation ends here, because the first one has already cleared
    // _acceptingChoices.
    if (!_acceptingChoices || !link || !_currentOrder) co_return;
    // The token is taken once, as Init renews the source and an older answer must still see the
    // cancellation of its own session.
    const auto token = _sessionCts.Token();
    SetButtons(false);
    try {
        co_await MoveAsync(_parts.ButtonsBar, _parts.StartButtonsAnchoredPosition, _parts.AnimationButtonsOutDuration,
                           token);
        co_await StampAsync(approve ? _parts.SealApproveSprite : _parts.SealDeclineSprite, token);
        co_await MoveAsync(_currentOrder->Owner(), _parts.EndOrderAnchoredPosition, _parts.AnimationOrderOutDuration,
                           token);
        ReleaseOrder();
    } catch (...) {
        // After any other failure the buttons return so that the player can answer again. After a
        // cancellation the view is left as Hide or Init has set it. The error is passed on in both
        // cases.
        if (!token.IsCancellationRequested()) {
            _parts.ButtonsBar.AnchoredPosition = _parts.TargetButtonsAnchoredPosition;
            SetButtons(true);
        }
        throw;
    }
    if (!token.IsCancellationRequested()) _choiceCommand.Execute(*std::move(link));
}

Task<> OrderGameView::StampAsync(Sprite seal, CancellationToken token) {
    // The seal flies in world coordinates, so its resting place is read in them too, before the
    // first move changes it.
    const auto restPosition = _parts.SealImage.Owner().WorldPosition();
    _parts.SealImage.SetPicture(seal);
    _parts.SealImage.SetAlpha(1);
    co_await MoveSealAsync(_parts.StartSealedPosition.WorldPosition(), _parts.AnimationSealedPositionInDuration, token);
    co_await MoveSealAsync(_currentOrder->SealPosition(), _parts.AnimationSealInDuration, token);
    // The order gets its mark when the seal has come down, before the seal flies back.
    _currentOrder->Sealed(std::move(seal));
    co_await MoveSealAsync(restPosition, _parts.AnimationSealOutDuration, token);
    _parts.SealImage.SetAlpha(0);
}

Task<> OrderGameView::MoveAsync(Node& node, Vec2 to, Seconds duration, CancellationToken token) {
    return PlayOn(*this, MoveTo(node, to, duration, Ease::SmoothStep), std::move(token));
}

Task<> OrderGameView::MoveSealAsync(Vec2 to, Seconds duration, CancellationToken token) {
    return PlayOn(*this, MoveInWorldTo(_parts.SealImage.Owner(), to, duration, Ease::SmoothStep), std::move(token));
}

void OrderGameView::SetButtons(bool enabled) {
    _acceptingChoices = enabled;
    _parts.ApproveButton.SetInteractable(enabled);
    _parts.DeclineButton.SetInteractable(enabled);
}

// The pointer is cleared as it is read, so a second call, such as Init after Hide, does not
// release the same order twice.
void OrderGameView::ReleaseOrder() {
    if (auto* order = std::exchange(_currentOrder, nullptr)) _orderPool.Release(*order);
}

} // namespace Game
