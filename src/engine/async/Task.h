#pragma once

#include "base/Signal.h"
#include "engine/async/Cancellation.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

class PromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return FinalAwaiter{}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    void SetContinuation(std::coroutine_handle<> continuation) noexcept { _continuation = continuation; }
    void MarkRunning() noexcept { _running = true; }

    /// Every awaiter calls this first. False means that the frame, and the awaiter in it, is gone.
    bool Suspend(std::coroutine_handle<> self) noexcept {
        _running = false;
        if (!_abandoned) return true;
        self.destroy();
        return false;
    }

    /// A coroutine can cause the end of its own owner. Its frame then has to last until it next suspends.
    void Release(std::coroutine_handle<> self) noexcept {
        _abandoned = true;
        if (!_running) self.destroy();
    }

protected:
    void RethrowIfFailed() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            PromiseBase& promise = self.promise();
            if (promise.Suspend(self) && promise._continuation) return promise._continuation;
            return std::noop_coroutine();
        }
    };

    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
    bool _running = true;
    bool _abandoned = false;
};

template <class T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept { return Task<T>(*this); }
    void return_value(T value) { _value.emplace(std::move(value)); }

    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() const { RethrowIfFailed(); }
};

/// What both awaiters share: keeping the waiting coroutine's promise told whether it runs.
class AwaiterBase {
protected:
    template <class Promise>
    bool Suspend(std::coroutine_handle<Promise> waiter) noexcept {
        _waiter = &waiter.promise();
        return _waiter->Suspend(waiter);
    }

    void Resume() const noexcept {
        if (_waiter) _waiter->MarkRunning();
    }

private:
    PromiseBase* _waiter = nullptr;
};

} // namespace Detail

/// A coroutine of the main thread. It starts at once and runs to its first real wait.
/// The task owns the coroutine: destroying it stops the work where it waits. FrameLoop::Forget lets it run on.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No work. It can be assigned to, but not awaited.
    Task() = default;
    explicit Task(promise_type& promise) noexcept : _handle(Handle::from_promise(promise)) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }

    ~Task() {
        if (_handle) _handle.promise().Release(_handle);
    }

    bool IsDone() const noexcept { return !_handle || _handle.done(); }

    /// The value, or else the exception, of a task that has ended.
    T Result() && { return _handle.promise().TakeResult(); }

    auto operator co_await() && noexcept { return Awaiter(std::move(*this)); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    class Awaiter : Detail::AwaiterBase {
    public:
        explicit Awaiter(Task task) noexcept : _task(std::move(task)) {}

        bool await_ready() const noexcept { return _task.IsDone(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) noexcept {
            if (Suspend(waiter)) _task._handle.promise().SetContinuation(waiter);
        }

        T await_resume() {
            Resume();
            return std::move(_task).Result();
        }

    private:
        Task _task;
    };

    Handle _handle;
};

inline Task<> Detail::Promise<void>::get_return_object() noexcept {
    return Task<>(*this);
}

/// Waits for a signal's next emit, or ends as cancelled. Every other wait is made of this one.
class [[nodiscard]] NextEmit : Detail::AwaiterBase {
public:
    NextEmit(const Base::Signal<>& signal, CancellationToken token) : _signal(signal), _token(std::move(token)) {}

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        if (!Suspend(waiter)) return;
        const auto resume = [waiter] { waiter.resume(); };
        _emitted = _signal.Subscribe(resume);
        _canceled = _token.Register(resume);
    }

    void await_resume() {
        Resume();
        _emitted.Release();
        _canceled.Release();
        _token.ThrowIfCancellationRequested();
    }

private:
    const Base::Signal<>& _signal;
    CancellationToken _token;
    Base::Subscription _emitted;
    Base::Subscription _canceled;
};

Task<> CompletedTask();

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

template <class T>
Task<> WithoutResult(Task<T> task) {
    co_await std::move(task);
}

/// True when the task completed, false when it was cancelled. A failure still passes through.
Task<bool> SuppressCancellation(Task<> task);

/// Ends when all have ended, the way the first in the list that did not complete ended.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends the way the first task to end did, with its index. The others are destroyed.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

namespace Detail {

template <class... T>
std::vector<Task<>> ListOf(Task<T>... tasks) {
    std::vector<Task<>> list;
    (list.push_back(WithoutResult(std::move(tasks))), ...);
    return list;
}

} // namespace Detail

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(Detail::ListOf(std::move(tasks)...));
}

template <class... T>
Task<std::size_t> WhenAny(Task<T>... tasks) {
    return WhenAny(Detail::ListOf(std::move(tasks)...));
}

} // namespace Engine
