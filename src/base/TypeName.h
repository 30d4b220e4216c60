#pragma once

#include <string>
#include <typeinfo>

namespace Base {

/// A class's name as written in the code, with its namespaces: "Game::HudScreen".
std::string FullTypeName(const std::type_info& type);

/// A class's name without its namespaces and template arguments: "HudScreen".
std::string ShortTypeName(const std::type_info& type);

} // namespace Base
