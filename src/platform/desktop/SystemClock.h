/*
 * Declares the clock that answers from the machine's own steady and system clocks.
 */
#pragma once

#include "engine/device/IClock.h"

namespace Engine {

class SystemClock final : public IClock {
public:
    Seconds Monotonic() const override;
    Base::DateTime UtcNow() const override;
    Base::LocalDateTime LocalNow() const override;
};

} // namespace Engine
