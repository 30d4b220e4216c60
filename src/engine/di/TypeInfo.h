#pragma once

#include <source_location>
#include <string_view>

namespace Engine {

/// A type's name. There is one per type, so its address identifies the type, even an incomplete one.
struct TypeInfo {
    std::string_view FullName;

    /// Without namespaces; template arguments stay as they are.
    constexpr std::string_view ShortName() const {
        const auto scope = FullName.substr(0, FullName.find('<')).rfind("::");
        return scope == std::string_view::npos ? FullName : FullName.substr(scope + 2);
    }
};

using TypeId = const TypeInfo*;

namespace Detail {

template <class T>
constexpr auto NameOf() {
    // Both Clang and GCC end the function's name with "T = <the type>]".
    constexpr std::string_view marker = "T = ";
    const std::string_view function = std::source_location::current().function_name();
    const auto start = function.find(marker) + marker.size();
    return function.substr(start, function.size() - start - 1);
}

template <class T>
inline constexpr TypeInfo InfoOf{NameOf<T>()};

} // namespace Detail

template <class T>
inline constexpr TypeId TypeOf = &Detail::InfoOf<std::remove_cv_t<T>>;

} // namespace Engine
