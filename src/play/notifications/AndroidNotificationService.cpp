#include "play/notifications/AndroidNotificationService.h"

#include "engine/device/IClock.h"
#include "play/notifications/INotificationCenter.h"

namespace Game {

namespace {

constexpr auto ChannelId = "notification";

} // namespace

AndroidNotificationService::AndroidNotificationService(INotificationCenter& center, const Engine::IClock& clock)
    : _center(center), _clock(clock) {
    CreateChannel();
}

void AndroidNotificationService::Send(NotificationId id, std::string title, std::string description,
                                      Base::TimeSpan delay) {
    Clear(id);
    _center.Schedule(id, ChannelId,
                     {.Title = std::move(title),
                      .Text = std::move(description),
                      .FireTime = _clock.LocalNow() + delay,
                      .SmallIcon = "small_icon",
                      .LargeIcon = "large_icon"});
}

void AndroidNotificationService::Clear(NotificationId id) {
    _center.Cancel(id);
}

void AndroidNotificationService::CreateChannel() {
    _center.RegisterChannel({.Id = ChannelId,
                             .Name = "Notification",
                             .Description = "Timer Notifications",
                             .Importance = NotificationImportance::Default});
}

} // namespace Game
