/*
 * Holds the live flag, which others can observe, and a plain copy for the save record. Save takes
 * the live value into the copy, and Load puts the copy into the live flag.
 */
#pragma once

#include "common/save/ISaveData.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Game {

struct DummyData {
    /// Whether the player has accepted the terms and the privacy policy.
    Engine::ReactiveProperty<bool> AgreementSigned;
};

class DummySaveData final : public Corvantis::Common::ISaveData {
public:
    explicit DummySaveData(DummyData& dummyData) : _dummyData(dummyData) {}

    // Resets only the copy; the live flag follows at the next Load.
    void Default() override { AgreementSigned = false; }
    void Save() override { AgreementSigned = _dummyData.AgreementSigned.Value(); }
    void Load() override { _dummyData.AgreementSigned.Set(AgreementSigned); }

    Corvantis::Common::SaveRecordType Type() const override { return {"Game.Models.DummySaveData"}; }
    Engine::Json ToJson() const override;
    void Populate(const Engine::JsonReader& json) override;

    bool AgreementSigned = false;

private:
    DummyData& _dummyData;
};

} // namespace Game
