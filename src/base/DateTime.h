#pragma once

#include <chrono>
#include <cstdint>

namespace Base {

/// Counted in 100 ns, the precision of stored dates; this also reaches from year 1 to year 9999.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// A reading of the device's own calendar and wall clock.
using LocalDateTime = std::chrono::local_time<TimeSpan>;

} // namespace Base
