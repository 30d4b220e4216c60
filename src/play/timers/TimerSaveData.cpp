/*
 * Carries timers between the running game and its save. Save copies the live list into Timers for
 * ToJson to write. In return, Populate fills Timers and Load builds the live list from it.
 */
#include "play/timers/TimerSaveData.h"

#include "engine/json/JsonReader.h"
#include "play/timers/TimerChecks.h"

#include <nlohmann/json.hpp>

namespace Game {

using namespace Engine;

TimerSaveData::TimerSaveEntry TimerSaveData::TimerSaveEntry::FromJson(const JsonReader& json) {
    TimerSaveEntry entry;
    json.Populate("id", entry.Id);
    json.Populate("end_date_time", entry.EndDateTime);
    return entry;
}

TimerSaveData::TimerSaveData(TimerData& timerData, TimerChecks& checks) : _timerData(timerData), _checks(checks) {}

void TimerSaveData::Default() {
    Timers.clear();
}

void TimerSaveData::Save() {
    Timers.clear();
    for (const auto& timer : _timerData.Timers) Timers.push_back({timer->Id().Value, timer->EndDateTime().Value()});
}

void TimerSaveData::Load() {
    // Whether a timer had finished is not saved: a new one finds that out from its end and the
    // clock.
    _timerData.Timers.clear();
    for (const auto& [id, end] : Timers)
        _timerData.Timers.push_back(std::make_shared<Timer>(TimerId{id}, end, _checks));
}

Json TimerSaveData::ToJson() const {
    // Made an array at once, so that an empty list is written as [] and not as null.
    auto timers = Json::array();
    for (const auto& [id, end] : Timers) timers.push_back({{"id", id}, {"end_date_time", Base::Iso8601Text(end)}});
    return {{"timers", std::move(timers)}};
}

void TimerSaveData::Populate(const JsonReader& json) {
    json.Populate("timers", Timers);
}

} // namespace Game
