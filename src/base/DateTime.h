#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Counted in 100 ns, the precision of stored dates; this also reaches from year 1 to year 9999.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// A reading of the device's own calendar and wall clock.
using LocalDateTime = std::chrono::local_time<TimeSpan>;

/// The first instant of year 1, which stands for a date that has not been set.
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// "2030-03-01T12:00:00.25Z", without the fraction's trailing zeros.
std::string Iso8601Text(DateTime time);

/// A date and time from year 1 to year 9999, followed by "Z", an offset such as "+02:00", or nothing, which means UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string TimeSpanText(TimeSpan span);

} // namespace Base
