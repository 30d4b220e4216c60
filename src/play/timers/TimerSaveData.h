/*
 * Declares the timers' save record, whose public list is a snapshot, apart from the live timers
 * until Save or Load copies one to the other.
 */
#pragma once

#include "common/save/ISaveData.h"
#include "play/timers/Timer.h"

namespace Game {

class TimerSaveData final : public Corvantis::Common::ISaveData {
public:
    struct TimerSaveEntry {
        std::string Id;
        // An entry whose end is never filled in counts as long past.
        Base::DateTime EndDateTime = Base::MinDateTime;

        static TimerSaveEntry FromJson(const Engine::JsonReader& json);
        bool operator==(const TimerSaveEntry&) const = default;
    };

    TimerSaveData(TimerData& timerData, TimerChecks& checks);

    void Default() override;
    void Save() override;
    void Load() override;

    // A literal, so renaming the class leaves it as it is.
    Corvantis::Common::SaveRecordType Type() const override { return {"Game.Features.Timer.Data.TimerSaveData"}; }
    Engine::Json ToJson() const override;
    void Populate(const Engine::JsonReader& json) override;

    std::vector<TimerSaveEntry> Timers;

private:
    TimerData& _timerData;
    TimerChecks& _checks;
};

} // namespace Game
