/*
 * Writes JSON text, replacing invalid UTF-8 where dump would otherwise throw.
 */
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
