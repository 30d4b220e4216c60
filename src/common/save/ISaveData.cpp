/*
 * Gives records that never leave members out an empty object as their answer.
 */
#include "common/save/ISaveData.h"

#include <nlohmann/json.hpp>

namespace Corvantis::Common {

Engine::Json ISaveData::LeftOut() const {
    return Engine::Json::object();
}

} // namespace Corvantis::Common
