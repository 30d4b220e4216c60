#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <string>

namespace Game {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::None;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    Base::LocalDateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;

    bool operator==(const LocalNotification&) const = default;
};

/// The device's local notifications, which it delivers by itself.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(std::int32_t id, const std::string& channelId, const LocalNotification& notification) = 0;
    virtual void Cancel(std::int32_t id) = 0;
};

} // namespace Game
