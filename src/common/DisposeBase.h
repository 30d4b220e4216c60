#pragma once

#include "base/ScopeExit.h"
#include "base/Subscription.h"

namespace Corvantis::Common {

/// The base of a service that holds subscriptions. The scope that made it disposes it.
class DisposeBase {
public:
    virtual ~DisposeBase() = default;

    virtual void Dispose() {
        const Base::ScopeExit release([this] { Disposables.Clear(); });
        OnDispose();
    }

protected:
    /// Runs while the subscriptions are still in force.
    virtual void OnDispose() {}

    Base::SubscriptionGroup Disposables;
};

} // namespace Corvantis::Common
