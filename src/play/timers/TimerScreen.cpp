/*
 * Shows the time left on one timer and closes when it finishes. Opening looks the timer up,
 * schedules the notification and starts a wait that runs beside the countdown. Construct has to
 * come before OnOpen, which uses everything that it stores.
 */
#include "play/timers/TimerScreen.h"

#include "base/Log.h"
#include "engine/device/IClock.h"
#include "engine/ui/Text.h"
#include "play/notifications/INotificationService.h"
#include "play/timers/ITimerService.h"

namespace Game {

using namespace Engine;

namespace {

std::string CountdownText(Base::TimeSpan remaining) {
    // Rounded up, so that 0:00:00 shows only once the end is reached: 59.2 seconds left give
    // 0:01:00. Hours run on past 24, as in 26:00:00.
    const std::chrono::hh_mm_ss time(
        std::chrono::ceil<std::chrono::seconds>(std::max(remaining, Base::TimeSpan::zero())));
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

void TimerScreen::Construct(ITimerService& timerService, INotificationService& notificationService,
                            const IClock& clock) {
    _timerService = &timerService;
    _notificationService = &notificationService;
    _clock = &clock;
}

void TimerScreen::OnOpen(const TimerId& timerId) {
    _timer = _timerService->Get(timerId);
    if (!_timer) {
        Base::Log::Error("TimerId is not present:'{}'", Base::Log::Outside(timerId.ToString()));
        // _timer stays null, so OnUpdate shows no text and Remaining, which would dereference it,
        // is not reached.
        return Forget(CloseSelfNextFrame());
    }
    _notificationService->Send(NotificationId::TimerNotification(), "New Events", "New Events are waiting you...",
                               Remaining());
    Forget(WaitTimerAsync());
}

void TimerScreen::OnClose() {
    // The screen is closed once when it is registered, before it has its services.
    if (_notificationService) _notificationService->Clear(NotificationId::TimerNotification());
}

void TimerScreen::OnUpdate(Seconds) {
    _remainingTime.SetContent(_timer ? CountdownText(Remaining()) : "");
}

Task<> TimerScreen::WaitTimerAsync() {
    // The token ends this wait if the screen closes for another reason.
    co_await _timer->Finished().WaitFor(true, ClosedCancellationToken());
    co_await CloseSelfNextFrame();
}

Base::TimeSpan TimerScreen::Remaining() const {
    return _timer->EndDateTime().Value() - _clock->UtcNow();
}

} // namespace Game
