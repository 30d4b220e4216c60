#pragma once

#include "engine/reactive/Observable.h"

namespace Engine {

/// A value that a subscriber gets at once and then on every change. A const reference is its read-only view.
template <class T>
class ReactiveProperty final : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _state->Value; }

    /// Setting the value that it already holds notifies nobody.
    void Set(T value) {
        if (value == _state->Value) return;
        _state->Value = std::move(value);
        _state->Changed.Emit();
    }

    /// Ends when the property holds the value: at once if it does now.
    Task<> WaitFor(T wanted, CancellationToken token = {}) const {
        const auto matches = this->Where([wanted](const T& value) { return value == wanted; });
        co_await matches.Next(token);
    }

private:
    struct State {
        explicit State(T initial) : Value(std::move(initial)) {}

        T Value;
        Base::Signal<> Changed;
    };

    explicit ReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([state](auto observer) { return Follow(state, std::move(observer)); }),
          _state(std::move(state)) {}

    // Each observer reads the value for itself, so when one of them sets it again none is left with the older one.
    static Base::Subscription Follow(const std::shared_ptr<State>& state, Observable<T>::Observer observer) {
        const auto shared = std::make_shared<decltype(observer)>(std::move(observer));
        const auto notify = [weakState = std::weak_ptr(state), shared] {
            if (const auto current = weakState.lock()) (*shared)(T(current->Value));
        };
        auto subscription = state->Changed.Subscribe(notify);
        notify();
        return subscription;
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
