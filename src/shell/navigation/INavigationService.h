#pragma once

#include "shell/screens/IScreen.h"

#include <concepts>
#include <functional>
#include <typeinfo>

namespace Game {

using ScreenType = const std::type_info*;

/// The only way in which screens are opened and closed. The screens that are shown form a stack: opening one hides
/// the top, and closing the top shows the one below again. A request that cannot be met is logged as an error.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    /// Also hides and closes the screen. Of two of one class, only the first can ever be opened.
    virtual void RegisterScreen(IClosableScreen& screen) = 0;

    /// These three do not wait, but an opened screen is open and on top by the time they return.
    template <std::derived_from<IScreen> TScreen>
    void Open(bool animate = true) {
        Start(OpenAsync<TScreen>(animate));
    }

    template <class TScreen, class TPayload>
        requires std::derived_from<TScreen, IPayloadedScreen<TPayload>>
    void Open(TPayload payload, bool animate = true) {
        Start(OpenAsync<TScreen, TPayload>(std::move(payload), animate));
    }

    template <std::derived_from<IClosableScreen> TScreen>
    void Close(bool animate = true) {
        Start(CloseAsync<TScreen>(animate));
    }

    /// These two end when the screen has closed again.
    template <std::derived_from<IScreen> TScreen>
    Engine::Task<> OpenAsync(bool animate = true) {
        return OpenScreen(&typeid(TScreen), animate, Joining::BeforeOpening,
                          [](IClosableScreen& screen) { dynamic_cast<IScreen&>(screen).Open(); });
    }

    template <class TScreen, class TPayload>
        requires std::derived_from<TScreen, IPayloadedScreen<TPayload>>
    Engine::Task<> OpenAsync(TPayload payload, bool animate = true) {
        return OpenScreen(&typeid(TScreen), animate, Joining::AfterOpening,
                          [payload = std::move(payload)](IClosableScreen& screen) {
                              dynamic_cast<IPayloadedScreen<TPayload>&>(screen).Open(payload);
                          });
    }

    /// These two open the screen, wait for its result and close it, always with animation.
    template <std::derived_from<IScreen> TScreen, class TResult>
        requires std::derived_from<TScreen, IResultableScreen<TResult>>
    Engine::Task<TResult> OpenAsync(bool /*animate*/ = true, Engine::CancellationToken token = {}) {
        return ResultOf<TScreen, TResult>([this] { Open<TScreen>(); }, std::move(token));
    }

    template <class TScreen, class TPayload, std::default_initializable TResult>
        requires std::derived_from<TScreen, IPayloadedScreen<TPayload>> &&
                 std::derived_from<TScreen, IResultableScreen<TResult>>
    Engine::Task<TResult> OpenAsync(TPayload payload, bool /*animate*/ = true, Engine::CancellationToken token = {}) {
        return ResultOf<TScreen, TResult>([this, payload = std::move(payload)] { Open<TScreen, TPayload>(payload); },
                                          std::move(token));
    }

    /// The top screen is always closed with animation.
    template <std::derived_from<IClosableScreen> TScreen>
    Engine::Task<> CloseAsync(bool animate = true) {
        return CloseAsync(&typeid(TScreen), animate);
    }

    virtual Engine::Task<> CloseAsync(ScreenType type, bool animate) = 0;
    /// Does nothing for a screen that is closed or leaving, and completes even if the screens' motions are cut short.
    virtual Engine::Task<> CloseIfShown(ScreenType type) = 0;
    virtual void CloseAll() = 0;
    /// Closes the top screen, unless it is the only one; always with animation.
    virtual Engine::Task<> Previous(bool animate) = 0;

protected:
    /// When a screen starts to count as shown.
    enum class Joining { BeforeOpening, AfterOpening };
    using Opening = std::function<void(IClosableScreen&)>;

    virtual IClosableScreen* FindToOpen(ScreenType type) const = 0;
    virtual Engine::Task<> OpenScreen(ScreenType type, bool animate, Joining joining, Opening open) = 0;
    virtual void Start(Engine::Task<> task) = 0;

private:
    template <class TScreen, class TResult>
    Engine::Task<TResult> ResultOf(std::function<void()> open, Engine::CancellationToken token) {
        auto* screen = FindToOpen(&typeid(TScreen));
        if (!screen) co_return TResult{};

        open();
        auto result = co_await dynamic_cast<IResultableScreen<TResult>&>(*screen).ResultAsync(token);
        if (screen->State().Value() != ScreenState::Closed) co_await CloseAsync<TScreen>();
        co_return result;
    }
};

} // namespace Game
