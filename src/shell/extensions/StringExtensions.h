#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class IFontMetrics;
}

namespace Game::StringExtensions {

/// The short form of an amount: "999", "1.5K", "1.23M", and so on with "B" and "T".
std::string ToMBT(float number);
std::string ToMBT(std::int64_t number);
std::string ToMBT(int number);

/// The text between the first `from`, or else the start, and the next `to`. None when a marker is missing.
std::optional<std::string> Slice(std::string_view value, std::optional<std::string_view> from, std::string_view to);

enum class Comparison { Exact, IgnoreCase };

/// The texts between each `start`, which must not be empty, and the next `end`. An `end` may serve as the next `start`.
std::vector<std::string> Ranges(std::string_view value, std::string_view start, std::string_view end,
                                Comparison comparison = Comparison::Exact);
std::vector<std::string> Substrings(std::string_view value, std::string_view start, std::string_view end,
                                    Comparison comparison = Comparison::Exact);

/// The height of the text at that width, in the default style with that font.
float Height(std::string_view value, float width, const Engine::IFontMetrics& fonts, Engine::FontFace font);

} // namespace Game::StringExtensions
