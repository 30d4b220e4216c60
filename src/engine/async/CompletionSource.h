#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Engine {

/// The value of something that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// A result that is set once, on the main thread, and may be awaited any number of times. Copies share it.
/// Setting it resumes whoever waits before the call returns.
template <class T = void>
class CompletionSource {
    using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

public:
    bool IsCompleted() const { return _state->IsCompleted(); }

    bool TrySetResult(Value value = {}) const { return Settle(_state->Result, std::move(value)); }
    bool TrySetException(std::exception_ptr error) const { return Settle(_state->Error, std::move(error)); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    Task<T> Wait(CancellationToken token = {}) const { return WaitFor(_state, std::move(token)); }

private:
    struct State {
        std::optional<Value> Result;
        std::exception_ptr Error;
        Base::Signal<> Settled;

        bool IsCompleted() const { return Result || Error; }
    };

    template <class Member, class Outcome>
    bool Settle(Member& member, Outcome outcome) const {
        if (IsCompleted()) return false;
        member = Member(std::move(outcome));
        _state->Settled.Emit();
        return true;
    }

    static Task<T> WaitFor(std::shared_ptr<State> state, CancellationToken token) {
        token.ThrowIfCancellationRequested();
        if (!state->IsCompleted()) co_await NextEmit(state->Settled, token);
        if (state->Error) std::rethrow_exception(state->Error);
        if constexpr (!std::is_void_v<T>) co_return *state->Result;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
