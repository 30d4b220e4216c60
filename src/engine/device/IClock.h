#pragma once

#include "base/DateTime.h"
#include "engine/async/Seconds.h"

namespace Engine {

/// Safe to read from any thread.
class IClock {
public:
    virtual ~IClock() = default;

    /// Time since some fixed moment. It never jumps, whatever happens to the calendar.
    virtual Seconds Monotonic() const = 0;
    virtual Base::DateTime UtcNow() const = 0;
    virtual Base::LocalDateTime LocalNow() const = 0;
};

} // namespace Engine
