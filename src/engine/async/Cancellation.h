#pragma once

#include "base/Subscription.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Engine {

/// How a cancelled task ends. It is never logged as a failure.
class OperationCanceled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

struct CancellationState;

/// Main thread only. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls the handler on cancellation, or at once if that has happened already.
    Base::Subscription Register(std::function<void()> handler) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<CancellationState> _state;
};

/// Destroying a source does not cancel it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    /// A source that is also cancelled when any of the tokens is.
    static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(_state); }

    /// Tasks that wait with the token have been resumed, as cancelled, by the time this returns.
    void Cancel() const;

    /// Cancels the tokens handed out so far and starts afresh.
    void Renew();

private:
    std::shared_ptr<CancellationState> _state;
};

} // namespace Engine
