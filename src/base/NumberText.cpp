/*
 * Writes numbers as text, plainly or by a pattern of "0", "#" and a point, and parses them back.
 * The double and float overloads differ only in how many significant digits they trust.
 * PatternText itself goes through GeneralText and ParseNumber to round a number as it reads.
 */
#include "base/NumberText.h"

#include "base/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Base {
namespace {

constexpr int DoubleDigits = 15;
// More digits would show the error of the binary form: 0.1f would no longer read "0.1".
constexpr int FloatDigits = 7;

std::string GeneralText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Zero is handled apart so that negative zero has no sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

std::string PatternText(double value, int significantDigits, std::string_view pattern) {
    const auto start = pattern.find_first_of("0#.");
    if (start == std::string_view::npos) return std::string(pattern);
    // Only the first run of placeholders is filled; the text around it is copied as it stands.
    // "0.#%" turns 12.34 into "12.3%", without multiplying by 100.
    const auto placeholders = pattern.substr(start, pattern.find_first_not_of("0#.", start) - start);
    const auto wholePlaces = placeholders.substr(0, placeholders.find('.'));
    const auto decimalPlaces = placeholders.substr(std::min(wholePlaces.size() + 1, placeholders.size()));

    // What is rounded is the number as it reads, so 1.005 goes up although its nearest double lies below it.
    const auto scaled =
        ParseNumber(GeneralText(std::abs(value) * std::pow(10, decimalPlaces.size()), significantDigits));
    // NaN and infinity do not parse, nor does a value that overflows when scaled. They are written
    // without the pattern.
    if (!scaled) return GeneralText(value, significantDigits);
    const auto units = std::round(*scaled);
    // Each "0" before the point demands a digit, "#" does not. For 0.05, "0.00" pads 5 to "005"
    // and gives "0.05", while "#.##" pads it to "05" and gives ".05".
    const auto width = decimalPlaces.size() + static_cast<std::size_t>(std::ranges::count(wholePlaces, '0'));
    const auto digits = fmt::format("{:0{}.0f}", units, width);

    const auto whole = std::string_view(digits).substr(0, digits.size() - decimalPlaces.size());
    auto decimals = std::string_view(digits).substr(whole.size());
    while (decimals.ends_with('0') && decimalPlaces[decimals.size() - 1] == '#') decimals.remove_suffix(1);
    // The sign depends on the rounded units, so -0.001 under "0.00" reads "0.00" and not "-0.00".
    return fmt::format("{}{}{}{}{}{}", value < 0 && units != 0 ? "-" : "", pattern.substr(0, start), whole,
                       decimals.empty() ? "" : ".", decimals, pattern.substr(start + placeholders.size()));
}

/// The text as std::from_chars wants it, or empty when it does not begin as a decimal number does.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // A digit or point must follow the optional sign at once. This keeps out "inf" and "nan",
    // which std::from_chars would accept, and "+-5", which would pass once the plus is removed.
    if (text.find_first_of("0123456789.") != signLength) return {};
    return text.starts_with('+') ? text.substr(1) : text;
}

/// What a number that no double can hold comes to: infinity, or zero when it is too small.
double OutOfRangeValue(std::string_view number) {
    const auto mantissa = number.substr(0, number.find_first_of("eE"));
    const auto exponent = mantissa.size() < number.size() ? ParseNumber(number.substr(mantissa.size() + 1)) : 0.0;
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_of("123456789"));
    // Compares the place of the first nonzero digit with the point, shifted by the exponent.
    // "1e400" gives 1 - 0 + 400, so infinity; "0.001e-400" gives 1 - 4 - 400, so zero.
    const auto magnitude = point - firstDigit + exponent.value_or(0) > 0 ? std::numeric_limits<double>::infinity() : 0;
    return number.starts_with('-') ? -magnitude : magnitude;
}

} // namespace

std::string NumberText(double value) {
    return GeneralText(value, DoubleDigits);
}

std::string NumberText(float value) {
    return GeneralText(value, FloatDigits);
}

std::string NumberText(double value, std::string_view pattern) {
    return PatternText(value, DoubleDigits, pattern);
}

std::string NumberText(float value, std::string_view pattern) {
    return PatternText(value, FloatDigits, pattern);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = BareNumber(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Trailing text such as in "12px" is refused. A number out of range is not: std::from_chars
    // leaves the value untouched then, so it is worked out separately.
    if (error == std::errc::invalid_argument || end != number.data() + number.size()) return std::nullopt;
    return error == std::errc::result_out_of_range ? OutOfRangeValue(number) : value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const auto number = BareNumber(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Unlike ParseNumber, this refuses a number out of range, and "5.0" as well, since reading
    // stops at the point.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

} // namespace Base
