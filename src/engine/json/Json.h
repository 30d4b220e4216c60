#pragma once

#include "engine/json/JsonObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Engine {

/// A JSON value whose objects keep their members in order. Include <nlohmann/json.hpp> to build one.
using Json = nlohmann::basic_json<JsonObject>;

/// The game's written form: one line, a fraction on every floating number, and U+FFFD for bytes that are not UTF-8.
std::string JsonText(const Json& value);

} // namespace Engine
