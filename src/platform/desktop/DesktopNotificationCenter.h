#pragma once

#include "base/Subscription.h"
#include "play/notifications/INotificationCenter.h"

#include <map>

namespace Engine {
class FrameLoop;
class IClock;
} // namespace Engine

namespace Game {

/// Keeps the schedule while the game runs, and writes a notification to the log when it falls due.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    DesktopNotificationCenter(const Engine::IClock& clock, const Engine::FrameLoop& loop);

    void RegisterChannel(const NotificationChannel& channel) override;
    /// Throws std::out_of_range for a channel that has not been registered.
    void Schedule(std::int32_t id, const std::string& channelId, const LocalNotification& notification) override;
    void Cancel(std::int32_t id) override;

private:
    struct Scheduled {
        std::string ChannelName;
        LocalNotification Notification;
    };

    void ShowDue(Base::LocalDateTime now);

    std::map<std::string, NotificationChannel> _channels;
    std::map<std::int32_t, Scheduled> _schedule;
    Base::Subscription _check;
};

} // namespace Game
