#pragma once

#include "play/timers/Timer.h"
#include "shell/screens/BaseScreen.h"

namespace Engine {
class IClock;
class Text;
} // namespace Engine

namespace Game {

class INotificationService;
class ITimerService;

/// Stays open until a timer has finished, and meanwhile has a notification scheduled for its end.
class TimerScreen final : public BasePayloadedScreen<TimerId> {
public:
    TimerScreen(const ScreenParts& screen, Engine::Text& remainingTime)
        : BasePayloadedScreen(screen), _remainingTime(remainingTime) {}

    void Construct(ITimerService& timerService, INotificationService& notificationService, const Engine::IClock& clock);

private:
    void OnOpen(const TimerId& timerId) override;
    void OnClose() override;
    void OnUpdate(Engine::Seconds deltaTime) override;
    /// The countdown changes every second.
    bool IsAnimating() const override { return _timer != nullptr; }

    Engine::Task<> WaitTimerAsync();
    Base::TimeSpan Remaining() const;

    Engine::Text& _remainingTime;
    ITimerService* _timerService = nullptr;
    INotificationService* _notificationService = nullptr;
    const Engine::IClock* _clock = nullptr;
    TimerPtr _timer;
};

} // namespace Game
