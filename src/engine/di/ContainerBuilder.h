#pragma once

#include "engine/di/Scope.h"

#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {
namespace Detail {

template <class T>
inline constexpr bool IsCollection = false;
template <class T>
inline constexpr bool IsCollection<All<T>> = true;

/// Stands for one constructor argument of Owner, and resolves whichever service the parameter turns out to be.
template <class Owner>
struct Argument {
    Scope& From;

    template <class T>
        requires(!IsCollection<std::remove_cv_t<T>> && !std::same_as<std::remove_cv_t<T>, Owner>)
    operator T&() const {
        return From.Resolve<T>();
    }

    template <class T>
    operator All<T>() const {
        return From.ResolveAll<T>();
    }
};

inline constexpr std::size_t MaxConstructorParameters = 20;

template <class T, class... Arguments>
std::shared_ptr<T> Construct(Scope& scope, Arguments... arguments) {
    if constexpr (std::is_constructible_v<T, Arguments...>) {
        // Braces, because they evaluate from left to right: dependencies are made in the order of the parameters.
        return std::shared_ptr<T>(new T{arguments...});
    } else {
        static_assert(sizeof...(Arguments) < MaxConstructorParameters,
                      "A service needs a public constructor that takes only references to services, and All<T>");
        return Construct<T>(scope, arguments..., Argument<T>{scope});
    }
}

} // namespace Detail

/// Adds to a registration of T, which is always resolvable as T itself.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(registration) {}

    template <class... Interfaces>
    RegistrationBuilder As() const {
        (_registration.Casts.emplace(TypeOf<Interfaces>, &CastTo<Interfaces>), ...);
        return *this;
    }

private:
    template <class Interface>
    static void* CastTo(void* object) {
        Interface* const converted = static_cast<T*>(object);
        return converted;
    }

    Registration& _registration;
};

/// Collects the registrations of a scope that is being built. Their order is significant.
class ContainerBuilder {
public:
    /// The scope makes T on first use, resolving its constructor's parameters, and calls its `Dispose` if it has one.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton) {
        return RegisterFactory<T>([](Scope& scope) { return Detail::Construct<T>(scope); }, lifetime);
    }

    /// As Register, for a T that needs more than services.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(Scope&)> create,
                                           Lifetime lifetime = Lifetime::Singleton) {
        const auto registration = Add<T>(lifetime, std::move(create));
        if constexpr (requires(T& object) { object.Dispose(); }) {
            _registrations.back().Dispose = [](void* object) { static_cast<T*>(object)->Dispose(); };
        }
        return registration;
    }

    /// The object stays its owner's, and must outlive its use.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        return Add<T>(Lifetime::Singleton, [&instance](Scope&) { return std::shared_ptr<T>(&instance, [](T*) {}); });
    }

    /// The scope takes the value over, as it does a configuration.
    template <class T>
    RegistrationBuilder<T> RegisterValue(T value) {
        return Add<T>(Lifetime::Singleton, [held = std::make_shared<T>(std::move(value))](Scope&) { return held; });
    }

    /// Runs once the scope is built, before its start-up hooks: the moment to inject scene components.
    void OnBuilt(std::function<void(Scope&)> callback) { _builtCallbacks.push_back(std::move(callback)); }

private:
    friend class Scope;

    template <class T>
    RegistrationBuilder<T> Add(Lifetime lifetime, std::function<std::shared_ptr<void>(Scope&)> create) {
        auto& registration = _registrations.emplace_back(Registration{TypeOf<T>, lifetime, std::move(create)});
        if constexpr (requires { typename T::IndirectDependsOn; }) {
            registration.IndirectDependency = TypeOf<typename T::IndirectDependsOn>;
        }
        const RegistrationBuilder<T> builder(registration);
        if constexpr (std::derived_from<T, IInitializable>) builder.template As<IInitializable>();
        return builder.template As<T>();
    }

    std::deque<Registration> _registrations;
    std::vector<std::function<void(Scope&)>> _builtCallbacks;
};

} // namespace Engine
