#pragma once

#include "engine/device/IClock.h"

#include <cstdint>

namespace Game {

/// The game's own session figures. Those that events carry are the common library's.
class AnalyticsData final {
public:
    explicit AnalyticsData(const Engine::IClock& clock) : _clock(clock) {}

    Base::TimeSpan TimeSinceInstall() const { return _clock.UtcNow() - InstallTimestamp; }
    Base::TimeSpan SessionTime() const { return _clock.UtcNow() - SessionStartTimestamp; }

    Base::DateTime InstallTimestamp = Base::MinDateTime;
    Base::DateTime SessionStartTimestamp = Base::MinDateTime;
    std::int32_t SessionCount = 0;

private:
    const Engine::IClock& _clock;
};

} // namespace Game
