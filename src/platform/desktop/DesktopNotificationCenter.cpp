/*
 * Holds notifications in a map by id, and on a one-second interval logs and drops those whose time
 * has come. They live in memory only, so whatever is still waiting is lost with the object.
 */
#include "platform/desktop/DesktopNotificationCenter.h"

#include "base/Log.h"
#include "engine/device/IClock.h"
#include "engine/reactive/Timing.h"

namespace Game {

using namespace Engine;

// The check captures the clock by reference, so the clock must outlive it.
DesktopNotificationCenter::DesktopNotificationCenter(const IClock& clock, const FrameLoop& loop)
    : _check(Interval(loop, 1s).Subscribe([this, &clock] { ShowDue(clock.LocalNow()); })) {}

void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.Id] = channel;
}

void DesktopNotificationCenter::Schedule(std::int32_t id, const std::string& channelId,
                                         const LocalNotification& notification) {
    // An id already in use is overwritten. The channel's name is copied now, so registering the
    // channel again later does not change it here.
    _schedule[id] = {_channels.at(channelId).Name, notification};
}

void DesktopNotificationCenter::Cancel(std::int32_t id) {
    _schedule.erase(id);
}

void DesktopNotificationCenter::ShowDue(Base::LocalDateTime now) {
    std::erase_if(_schedule, [now](const auto& entry) {
        const auto& [channelName, notification] = entry.second;
        // The exact moment counts as due: at 12:00:00 a notification for 12:00:00 is logged, and
        // one for 12:00:01 waits.
        if (notification.FireTime > now) return false;
        Base::Log::Info("[{}] {}: {}", Base::Log::Outside(channelName), Base::Log::Outside(notification.Title),
                        Base::Log::Outside(notification.Text, Base::Log::Outside::MessageCharacters));
        return true;
    });
}

} // namespace Game
