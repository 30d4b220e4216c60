#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"

#include <typeinfo>

namespace Game {

class INavigationService;

enum class ScreenState { Open = 0, Closed = 1 };
enum class ScreenVisibility { Visible = 0, Hidden = 1 };

/// What the navigation service, and nobody else, drives a screen with.
class IClosableScreen {
public:
    virtual ~IClosableScreen() = default;

    virtual const Engine::ReactiveProperty<ScreenState>& State() const = 0;
    virtual const Engine::ReactiveProperty<ScreenVisibility>& Visibility() const = 0;
    virtual void Close() = 0;
    virtual Engine::Task<> ShowAsync(bool animate) = 0;
    virtual Engine::Task<> HideAsync(bool animate) = 0;

    virtual void AttachTo(INavigationService& navigation) = 0;
    /// The class that the screen's own class derives from. A screen that extends another screen overrides this.
    virtual const std::type_info& BaseType() const = 0;
};

class IScreen : public virtual IClosableScreen {
public:
    virtual void Open() = 0;
};

template <class TPayload>
class IPayloadedScreen : public virtual IClosableScreen {
public:
    virtual void Open(const TPayload& payload) = 0;
};

template <class TResult>
class IResultableScreen {
public:
    virtual ~IResultableScreen() = default;

    /// The one result of the present opening.
    virtual Engine::Task<TResult> ResultAsync(Engine::CancellationToken token) = 0;
};

} // namespace Game
