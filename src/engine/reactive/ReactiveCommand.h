#pragma once

#include "engine/reactive/Observable.h"

namespace Engine {

/// A stream fed by hand. It keeps nothing for later subscribers. Hand it out as an Observable.
template <class T = Unit>
class ReactiveCommand final : public Observable<T> {
public:
    ReactiveCommand() : ReactiveCommand(std::make_shared<Base::Signal<T>>()) {}
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    /// Takes a copy, because a subscriber may well destroy the original.
    void Execute(T value = {}) { _executed->Emit(value); }

private:
    explicit ReactiveCommand(std::shared_ptr<Base::Signal<T>> executed)
        : Observable<T>([executed](auto observer) { return executed->Subscribe(std::move(observer)); }),
          _executed(std::move(executed)) {}

    std::shared_ptr<Base::Signal<T>> _executed;
};

} // namespace Engine
