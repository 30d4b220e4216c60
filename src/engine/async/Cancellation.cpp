/*
 * Tokens and their source share one state, whose flag goes up once and whose signal then runs the
 * registered handlers. A linked source registers a handler with each parent token that cancels its
 * own state, so cancellation passes from parent to child.
 */
#include "engine/async/Cancellation.h"

#include "base/Signal.h"

namespace Engine {

struct CancellationState {
    bool Requested = false;
    Base::Signal<> Canceled;
    /// Held so that a chain of linked sources stays whole when only its last link is still in use.
    std::vector<CancellationToken> Parents;
    Base::SubscriptionGroup Links;

    void Cancel() {
        // The flag goes up before the emit, so a handler that cancels again does nothing.
        if (!std::exchange(Requested, true)) Canceled.Emit();
    }
};

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->Requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

Base::Subscription CancellationToken::Register(std::function<void()> handler) const {
    if (!_state) return {};
    if (!_state->Requested) return _state->Canceled.Subscribe(std::move(handler));
    handler();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    auto& state = *linked._state;
    state.Parents = tokens;
    for (const auto& token : tokens) state.Links.Add(token.Register([&state] { state.Cancel(); }));
    return linked;
}

void CancellationTokenSource::Cancel() const {
    _state->Cancel();
}

void CancellationTokenSource::Renew() {
    // The fresh state is in place before the old one is cancelled, so a handler that asks this
    // source for a token gets a live one.
    std::exchange(*this, {}).Cancel();
}

} // namespace Engine
