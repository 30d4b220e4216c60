#pragma once

#include "engine/di/Registration.h"

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class ContainerBuilder;

/// Every service of one interface, in registration order, a parent scope's first.
template <class T>
using All = std::vector<T*>;

/// Makes, hands out and owns services. What it lacks it takes from its parent. It resolves `Scope` as itself.
class Scope {
public:
    using Configuration = std::function<void(ContainerBuilder&)>;

    static std::unique_ptr<Scope> Build(const Configuration& configure);

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Ends the child scopes, then disposes and destroys its own services, each in reverse order of creation.
    ~Scope();

    /// The child lives as long as this scope.
    Scope& CreateChild(const Configuration& configure = {});

    /// The latest registration in the nearest scope. Throws, naming the type, when there is none.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveObject(TypeOf<T>));
    }

    template <class T>
    All<T> ResolveAll() {
        All<T> objects;
        for (const auto* service : ResolveServices(TypeOf<T>)) objects.push_back(service->template As<T>());
        return objects;
    }

    /// Calls the object's `Construct` with the services that it names.
    template <class T>
    void Inject(T& object) {
        InjectInto(object, &T::Construct);
    }

    /// For walking the dependencies: null when the type is not registered.
    const Service* TryResolveService(TypeId type);
    std::vector<const Service*> ResolveServices(TypeId type);

private:
    template <class Parameter>
    struct ResolverOf {
        static Parameter& From(Scope& scope) { return scope.Resolve<Parameter>(); }
    };

    template <class T>
    struct ResolverOf<All<T>> {
        static All<T> From(Scope& scope) { return scope.ResolveAll<T>(); }
    };

    /// A service whose constructor is running.
    struct Construction {
        const Registration* Origin;
        std::vector<const Service*> Dependencies;
    };

    explicit Scope(Scope* parent) : _parent(parent) {}

    template <class T, class Owner, class... Parameters>
    void InjectInto(T& object, void (Owner::*construct)(Parameters...)) {
        (object.*construct)(ResolverOf<std::remove_cvref_t<Parameters>>::From(*this)...);
    }

    void Configure(const Configuration& configure);
    void* ResolveObject(TypeId type);
    const Service& Provide(const Registration& registration, Scope& registrar);
    const Service& Create(const Registration& registration);
    void Collect(TypeId type, Scope& requester, std::vector<const Service*>& services);

    Scope* _parent;
    std::deque<Registration> _registrations;
    std::deque<Service> _services;
    std::vector<Construction> _constructions;
    std::vector<std::unique_ptr<Scope>> _children;
};

} // namespace Engine
