/*
 * Turns registrations into live services and keeps them until the scope ends. Configuring fills
 * the registration list, runs the built callbacks and then starts the initializables. A lookup
 * walks from the scope towards its root, Provide picks the scope that owns the object and reuses
 * or creates it there, and Create runs the factory, which may come back into the scope for
 * constructor arguments. The stack of running constructions serves cycle detection, dependency
 * lists and error messages.
 */
#include "engine/di/Scope.h"

#include "base/Errors.h"
#include "base/ScopeExit.h"
#include "engine/async/Failure.h"
#include "engine/di/ContainerBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void* Service::As(TypeId type) const {
    const auto cast = Origin.Casts.find(type);
    return cast == Origin.Casts.end() ? nullptr : cast->second(Object.get());
}

std::unique_ptr<Scope> Scope::Build(const Configuration& configure) {
    std::unique_ptr<Scope> scope(new Scope(nullptr));
    scope->Configure(configure);
    return scope;
}

Scope::~Scope() {
    while (!_children.empty()) _children.pop_back();
    // A service joins the list after those its constructor resolved here, so going from the back
    // disposes it while they still exist.
    for (; !_services.empty(); _services.pop_back()) {
        const auto& service = _services.back();
        if (service.Origin.Dispose) RunLoggingFailure([&] { service.Origin.Dispose(service.Object.get()); });
    }
}

Scope& Scope::CreateChild(const Configuration& configure) {
    // Kept even if configuring fails: what it made by then may be in use until the shutdown.
    auto& child = *_children.emplace_back(new Scope(this));
    child.Configure(configure);
    return child;
}

const Service* Scope::TryResolveService(TypeId type) {
    for (auto* registrar = this; registrar; registrar = registrar->_parent) {
        const auto& registrations = registrar->_registrations;
        // Searched from the back, so that a later registration of the same type overrides an
        // earlier one.
        const auto found =
            std::find_if(registrations.rbegin(), registrations.rend(),
                         [type](const Registration& candidate) { return candidate.Casts.contains(type); });
        if (found != registrations.rend()) return &Provide(*found, *registrar);
    }
    return nullptr;
}

std::vector<const Service*> Scope::ResolveServices(TypeId type) {
    std::vector<const Service*> services;
    Collect(type, *this, services);
    return services;
}

void Scope::Configure(const Configuration& configure) {
    ContainerBuilder builder;
    builder.RegisterInstance(*this);
    if (configure) configure(builder);
    // Services refer to these registrations and are found again by their address, so the list must
    // stay unchanged from here on.
    _registrations = std::move(builder._registrations);

    for (const auto& callback : builder._builtCallbacks) callback(*this);
    for (const auto& registration : _registrations) {
        if (registration.Casts.contains(TypeOf<IInitializable>)) {
            // An initializable that an earlier one took as a dependency already exists here, but
            // is not initialized before its own turn.
            Provide(registration, *this).As<IInitializable>()->Initialize();
        }
    }
}

void* Scope::ResolveObject(TypeId type) {
    const auto* service = TryResolveService(type);
    if (!service) {
        const auto user = _constructions.empty()
                              ? std::string()
                              : fmt::format(", which {} needs", _constructions.back().Origin->Type->FullName);
        throw Base::InvalidOperation(fmt::format("Nothing is registered as {}{}", type->FullName, user));
    }
    if (!_constructions.empty()) _constructions.back().Dependencies.push_back(service);
    return service->As(type);
}

const Service& Scope::Provide(const Registration& registration, Scope& registrar) {
    if (registration.Life == Lifetime::Transient) return Create(registration);

    // A singleton is created by its registrar, so its dependencies come from there and never from
    // a child that asked for it.
    auto& owner = registration.Life == Lifetime::Singleton ? registrar : *this;
    const auto existing =
        std::ranges::find(owner._services, &registration, [](const Service& service) { return &service.Origin; });
    return existing != owner._services.end() ? *existing : owner.Create(registration);
}

const Service& Scope::Create(const Registration& registration) {
    if (std::ranges::count(_constructions, &registration, &Construction::Origin) > 0) {
        throw Base::InvalidOperation(fmt::format("{} depends on itself", registration.Type->FullName));
    }
    _constructions.push_back({&registration});
    const Base::ScopeExit ended([this] { _constructions.pop_back(); });
    auto object = registration.Create(*this);
    // Added only once the factory has returned, so one that throws leaves no service behind. The
    // deque keeps references to earlier services valid as it grows.
    return _services.emplace_back(registration, std::move(object), std::move(_constructions.back().Dependencies));
}

// The requester is passed up unchanged, so that a parent's scoped registrations still yield the
// requester's own objects.
void Scope::Collect(TypeId type, Scope& requester, std::vector<const Service*>& services) {
    if (_parent) _parent->Collect(type, requester, services);
    for (const auto& registration : _registrations) {
        if (registration.Casts.contains(type)) services.push_back(&requester.Provide(registration, *this));
    }
}

} // namespace Engine
