#pragma once

#include "engine/di/TypeInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Scope;

enum class Lifetime {
    /// A new object for every resolution.
    Transient,
    /// One object, made in the scope that registered it.
    Singleton,
    /// One object for each scope that resolves it.
    Scoped,
};

/// A scope starts its registered objects that implement this as soon as it is built, in registration order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// One line of a scope's configuration, with the types erased.
struct Registration {
    using Cast = void* (*)(void*);

    TypeId Type;
    Lifetime Life;
    std::function<std::shared_ptr<void>(Scope&)> Create;
    /// Null when the type has no Dispose, or the object is not the scope's own.
    void (*Dispose)(void*) = nullptr;
    /// The types that it is resolvable as.
    std::map<TypeId, Cast> Casts;
    /// What the class names as `using IndirectDependsOn = ...`: a dependency that its constructor does not take.
    TypeId IndirectDependency = nullptr;
};

/// An object that a scope has resolved.
struct Service {
    const Registration& Origin;
    std::shared_ptr<void> Object;
    /// What its constructor took, in order. Collections are left out.
    std::vector<const Service*> Dependencies;

    /// Null when it is not registered as that type.
    void* As(TypeId type) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<T>));
    }
};

} // namespace Engine
