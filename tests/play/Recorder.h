#pragma once

#include "common/analytics/IAnalyticsService.h"
#include "common/save/ISaveService.h"

#include <string>
#include <vector>

namespace Testing {

/// Notes what play asks of the save and analytics services, in one order: "save", or an event's text.
class Recorder final : public Corvantis::Common::ISaveService, public Corvantis::Common::IAnalyticsService {
public:
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    void LogEvent(const Corvantis::Common::AnalyticsEvent& event) override { _calls.push_back(event.ToString()); }
    void Save() override { _calls.emplace_back("save"); }
    void Load() override { _calls.emplace_back("load"); }
    void SaveToFile() override { _calls.emplace_back("write"); }
    void LoadFromFile() override { _calls.emplace_back("read"); }
    void ResetToDefault() override { _calls.emplace_back("reset"); }
    void KeepFileAsRead() override { _calls.emplace_back("keep"); }

private:
    std::vector<std::string> _calls;
};

} // namespace Testing
