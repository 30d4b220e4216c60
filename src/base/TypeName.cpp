/*
 * Makes readable names from run-time types, the short one cut from the full one.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

std::string FullTypeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence free, and null means that it failed.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name;
    int templateDepth = 0;
    // The arguments go first, since a colon inside them would count as the last:
    // "Game::Pool<Game::Item>" becomes "Game::Pool", then "Pool".
    for (const char character : FullTypeName(type)) {
        if (character == '<') ++templateDepth;
        if (templateDepth == 0) name += character;
        if (character == '>') --templateDepth;
    }
    const auto lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Base
