/*
 * Declares the start-up step that turns a run of the game into an analytics session.
 * InitializeAsync updates the shared AnalyticsData and must succeed before OnDispose will log an
 * end.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/analytics/AnalyticsData.h"
#include "common/analytics/IAnalyticsService.h"
#include "common/save/ISaveService.h"
#include "common/startup/IGameInitializable.h"

namespace Corvantis::Common {

/// Counts the run as a session, and logs its start and its end.
class AnalyticsSessionSystem final : public GameInitializable, public DisposeBase {
public:
    AnalyticsSessionSystem(AnalyticsData& analyticsData, IAnalyticsService& analyticsService, ISaveService& saveService,
                           const Engine::IClock& clock)
        : _analyticsData(analyticsData),
          _analyticsService(analyticsService),
          _saveService(saveService),
          _clock(clock) {}

    Engine::Task<> InitializeAsync() override;

private:
    void OnDispose() override;

    // Shared with the save record, which copies these values when it is saved. All four references
    // are borrowed and must outlive this system.
    AnalyticsData& _analyticsData;
    IAnalyticsService& _analyticsService;
    ISaveService& _saveService;
    const Engine::IClock& _clock;
};

} // namespace Corvantis::Common
