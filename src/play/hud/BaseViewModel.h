#pragma once

#include "base/Subscription.h"
#include "engine/di/Registration.h"

namespace Game {

/// Its scope starts it once built, and disposes it at its end.
class BaseViewModel : public Engine::IInitializable {
public:
    void Initialize() final { OnInitialize(); }
    void Dispose() { Disposables.Clear(); }

protected:
    virtual void OnInitialize() {}

    Base::SubscriptionGroup Disposables;
};

} // namespace Game
