/*
 * Writes and reads the saved flag as JSON; both directions must use the same key.
 */
#include "shell/settings/DummyData.h"

#include "engine/json/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Game {

using namespace Engine;

Json DummySaveData::ToJson() const {
    return {{"agreement_signed", AgreementSigned}};
}

void DummySaveData::Populate(const JsonReader& json) {
    json.Populate("agreement_signed", AgreementSigned);
}

} // namespace Game
