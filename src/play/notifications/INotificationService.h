#pragma once

#include "base/DateTime.h"
#include "base/RecordText.h"

#include <cstdint>
#include <string>

namespace Game {

struct NotificationId {
    std::int32_t Value = 0;

    static constexpr NotificationId TimerNotification() { return {1}; }

    constexpr operator std::int32_t() const { return Value; }
    operator std::string() const { return std::to_string(Value); }
    bool operator==(const NotificationId&) const = default;
    std::string ToString() const { return Base::RecordText("NotificationId").Add("Value", Value).ToString(); }
};

class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Replaces whatever notification has this id.
    virtual void Send(NotificationId id, std::string title, std::string description, Base::TimeSpan delay) = 0;
    /// Whether it is still scheduled or already shown.
    virtual void Clear(NotificationId id) = 0;
};

} // namespace Game
