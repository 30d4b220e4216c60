#pragma once

#include "base/Signal.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Failure.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

/// A stream of values on the main thread. A cheap handle: it may be copied and may outlive its source.
template <class T = Unit>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using Source = std::function<Base::Subscription(Observer)>;

    explicit Observable(Source source) : _source(std::move(source)) {}

    /// The handler takes the value or nothing. Its failure is logged, and it stays subscribed.
    template <class Handler>
    Base::Subscription Subscribe(Handler handler) const {
        return _source([handler = std::move(handler)]([[maybe_unused]] const T& value) mutable {
            if constexpr (std::invocable<Handler&, const T&>) {
                RunLoggingFailure([&] { handler(value); });
            } else {
                RunLoggingFailure(handler);
            }
        });
    }

    /// The first value that a subscriber would get from now on; for a property that is its current value.
    Task<T> Next(CancellationToken token = {}) const {
        const CompletionSource<T> first;
        const auto subscription = _source([first](const T& value) { first.TrySetResult(value); });
        co_return co_await first.Wait(token);
    }

    template <std::predicate<const T&> Predicate>
    Observable Where(Predicate predicate) const {
        return Observable([source = _source, predicate](Observer observer) {
            return source([predicate, observer](const T& value) {
                if (predicate(value)) observer(value);
            });
        });
    }

    template <class Map, class U = std::remove_cvref_t<std::invoke_result_t<const Map&, const T&>>>
    Observable<U> Select(Map map) const {
        return Observable<U>([source = _source, map](Observable<U>::Observer observer) {
            return source([map, observer](const T& value) { observer(std::invoke(map, value)); });
        });
    }

    Observable Skip(std::size_t count) const {
        return Observable([source = _source, count](Observer observer) {
            return source([toSkip = count, observer](const T& value) mutable {
                if (toSkip == 0) return observer(value);
                --toSkip;
            });
        });
    }

    Observable Prepend(T first) const {
        return Observable([source = _source, first](Observer observer) {
            observer(first);
            return source(std::move(observer));
        });
    }

private:
    Source _source;
};

/// The signal must be alive whenever the result is subscribed to.
template <class T, template <class...> class Signal>
Observable<T> Observe(const Signal<T>& signal) {
    return Observable<T>([&signal](Observable<T>::Observer observer) { return signal.Subscribe(std::move(observer)); });
}

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](Observable<T>::Observer observer) {
        // Shared, because an observer may carry state.
        const auto shared = std::make_shared<decltype(observer)>(std::move(observer));
        Base::SubscriptionGroup group;
        for (const auto& source : sources) group.Add(source.Subscribe([shared](const T& value) { (*shared)(value); }));
        return std::move(group).Merged();
    });
}

template <class T>
Observable<T> Merge(const Observable<T>& first, const Observable<T>& second) {
    return Merge(std::vector<Observable<T>>{first, second});
}

/// Once both have a value, every value of either yields `combine` of the latest two.
template <class A, class B, class Combine, class T = std::invoke_result_t<const Combine&, const A&, const B&>>
Observable<T> CombineLatest(const Observable<A>& first, const Observable<B>& second, Combine combine) {
    struct Latest {
        Combine Combined;
        Observable<T>::Observer Observer;
        std::optional<A> First;
        std::optional<B> Second;

        void Notify() const {
            if (First && Second) Observer(Combined(*First, *Second));
        }
    };
    return Observable<T>([first, second, combine](Observable<T>::Observer observer) {
        const auto latest = std::make_shared<Latest>(Latest{combine, std::move(observer)});
        Base::SubscriptionGroup group;
        group.Add(first.Subscribe([latest](const A& value) {
            latest->First = value;
            latest->Notify();
        }));
        group.Add(second.Subscribe([latest](const B& value) {
            latest->Second = value;
            latest->Notify();
        }));
        return std::move(group).Merged();
    });
}

} // namespace Engine
