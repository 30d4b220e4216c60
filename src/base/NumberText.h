#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same under every system locale: a point before the decimals, and no digit groups.
namespace Base {

/// The general form, with at most 15 significant digits (7 of a float): "2.5", "1E+16", "NaN", "-Infinity".
std::string NumberText(double value);
std::string NumberText(float value);

/// By a pattern such as "00", "0.0" or "0.##K": '0' is a digit that is always written, '#' one that is written unless
/// it is a needless zero, and what stands around the digits is copied. Halves round away from zero.
std::string NumberText(double value, std::string_view pattern);
std::string NumberText(float value, std::string_view pattern);

/// A decimal number with an optional sign, fraction and exponent, and optional white space around it.
/// One too large for a double is infinite.
std::optional<double> ParseNumber(std::string_view text);

/// A whole number with an optional sign, and optional white space around it. None when it does not fit.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace Base
