#pragma once

#include "engine/di/Registration.h"
#include "shell/SceneScope.h"
#include "shell/screens/IScreen.h"

namespace Engine {
class Button;
}

namespace Game {

class ScreenAnimation;

class Screen : public SceneScope {};

/// What a template may give any screen.
struct ScreenParts {
    ScreenAnimation* Animation = nullptr;
    Engine::Button* BackButton = nullptr;
};

/// A screen is open while it is in use, and visible while it is the top one. Hidden without animation it stays where
/// it is on the display, but takes no input. Nor does it while it is still coming in.
class BaseClosableScreen : public Screen, public virtual IClosableScreen, public Engine::IInitializable {
public:
    const Engine::ReactiveProperty<ScreenState>& State() const final { return _state; }
    const Engine::ReactiveProperty<ScreenVisibility>& Visibility() const final { return _visibility; }
    bool IsOpen() const { return _state.Value() == ScreenState::Open; }
    bool IsVisible() const { return _visibility.Value() == ScreenVisibility::Visible; }

    void Close() final;
    Engine::Task<> ShowAsync(bool animate) final;
    Engine::Task<> HideAsync(bool animate) final;
    void AttachTo(INavigationService& navigation) final { _navigation = &navigation; }
    void Initialize() final;

    /// For work that must stop when the screen closes, and when it has been hidden.
    Engine::CancellationToken ClosedCancellationToken() const { return _closed.Token(); }
    Engine::CancellationToken HiddenCancellationToken() const { return _hidden.Token(); }

protected:
    explicit BaseClosableScreen(const ScreenParts& parts) : _parts(parts) {}

    virtual void OnInitialize() {}
    virtual void OnClose() {}
    virtual void OnBeforeShow() {}
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide() {}

    INavigationService& NavigationService() const { return *_navigation; }
    void CloseSelf();
    /// For a screen that may not count as shown yet, or may be leaving already. It closes only the present opening.
    Engine::Task<> CloseSelfNextFrame();

    void BringToFront();
    void Activate();
    void MarkOpen() { _state.Set(ScreenState::Open); }

    Base::SubscriptionGroup ClosedDisposables;
    Base::SubscriptionGroup HiddenDisposables;

private:
    void Influence(Engine::Traits& traits) const final;

    ScreenParts _parts;
    INavigationService* _navigation = nullptr;
    bool _appearing = false;
    Engine::ReactiveProperty<ScreenState> _state{ScreenState::Closed};
    Engine::ReactiveProperty<ScreenVisibility> _visibility{ScreenVisibility::Hidden};
    Engine::CancellationTokenSource _closed;
    Engine::CancellationTokenSource _hidden;
};

class BaseScreen : public BaseClosableScreen, public IScreen {
public:
    void Open() final;
    const std::type_info& BaseType() const override { return typeid(BaseScreen); }

protected:
    explicit BaseScreen(const ScreenParts& parts = {}) : BaseClosableScreen(parts) {}

    virtual void OnOpen() {}
};

template <class TPayload>
class BasePayloadedScreen : public BaseClosableScreen, public IPayloadedScreen<TPayload> {
public:
    void Open(const TPayload& payload) final {
        BringToFront();
        Activate();
        MarkOpen();
        OnOpen(payload);
    }

    const std::type_info& BaseType() const override { return typeid(BasePayloadedScreen); }

protected:
    explicit BasePayloadedScreen(const ScreenParts& parts = {}) : BaseClosableScreen(parts) {}

    virtual void OnOpen(const TPayload& /*payload*/) {}
};

} // namespace Game
