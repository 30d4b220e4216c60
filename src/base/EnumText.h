#pragma once

#include "base/NumberText.h"
#include "base/Unicode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Base {

/// An enumeration that lists its names in a function beside it:
///
///     constexpr auto EnumNames(Side) {
///         return std::array{std::pair{Side::Left, "Left"}, std::pair{Side::Right, "Right"}};
///     }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumText(E value) {
    for (const auto& [named, name] : EnumNames(value))
        if (named == value) return name;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The value with that name, in any letter case, or with that number. None for a value without a name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto number = ParseInteger(text);
    for (const auto& [named, name] : EnumNames(E{}))
        if (EqualsIgnoreCase(text, name) || number == static_cast<std::int32_t>(named)) return named;
    return std::nullopt;
}

} // namespace Base
