#pragma once

#include <string_view>

/// The words by which a story marks its cards.
namespace Game::CardConventions {

inline constexpr std::string_view HireTag = "hire";
inline constexpr std::string_view InfoTag = "info";
inline constexpr std::string_view DetailTag = "end";

inline constexpr std::string_view BackLink = "back";
inline constexpr std::string_view SelectLink = "select";

inline constexpr std::string_view ImageField = "_image";
inline constexpr std::string_view ButtonField = "_button";
inline constexpr std::string_view DataField = "_data";

} // namespace Game::CardConventions
