/*
 * Declares the save record for analytics sessions, a copy of the install time, session start and
 * session count that lives apart from the running AnalyticsData. It refers to that data and to the
 * clock without owning them, so both must outlive it.
 */
#pragma once

#include "common/analytics/AnalyticsData.h"
#include "common/save/ISaveData.h"

namespace Corvantis::Common {

class AnalyticsSaveData final : public ISaveData {
public:
    AnalyticsSaveData(AnalyticsData& analyticsData, const Engine::IClock& clock)
        : _analyticsData(analyticsData), _clock(clock) {}

    void Default() override;
    void Save() override;
    void Load() override;

    SaveRecordType Type() const override;
    Engine::Json ToJson() const override;
    void Populate(const Engine::JsonReader& json) override;

    Base::DateTime InstallTimestamp = Base::MinDateTime;
    Base::DateTime SessionStartTimestamp = Base::MinDateTime;
    std::int32_t SessionCount = 0;

private:
    AnalyticsData& _analyticsData;
    const Engine::IClock& _clock;
};

} // namespace Corvantis::Common
