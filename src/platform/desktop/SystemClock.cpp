/*
 * Reads elapsed time from the steady clock and dates from the system clock, with local time worked
 * out from the UTC reading.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace Engine {

Seconds SystemClock::Monotonic() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Base::DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<Base::TimeSpan>(std::chrono::system_clock::now());
}

Base::LocalDateTime SystemClock::LocalNow() const {
    const auto now = UtcNow();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // At two hours ahead of UTC, tm_gmtoff is 7200, so 10:00 becomes 12:00.
    return Base::LocalDateTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

} // namespace Engine
