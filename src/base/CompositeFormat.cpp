/*
 * Expands a run-time format in one pass from left to right. FormatComposite copies plain
 * characters and hands the inside of each hole to FillHole, which picks the argument, turns it
 * into text and pads it. A bad hole comes back as an empty optional, so the error is thrown in one
 * place, with the whole format in its message.
 */
#include "base/CompositeFormat.h"

#include "base/NumberText.h"
#include "base/RecordText.h"
#include "base/Unicode.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace Base {
namespace {

constexpr int WidestHole = 1000;

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const auto position = text.find(separator);
    if (position == std::string_view::npos) return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

// A pattern applies to double and float only; for a string or a bool it is ignored.
std::string ArgumentText(const FormatArgument& argument, std::string_view pattern) {
    const auto write = [pattern](auto value) {
        if constexpr (std::floating_point<decltype(value)>) {
            if (!pattern.empty()) return NumberText(value, pattern);
        }
        return TextOf(value);
    };
    return std::visit(write, argument);
}

// Width counts characters, not bytes, and a longer text is never cut. "ab" at width -5 gets three
// spaces after it, at width 5 three before it.
std::string Aligned(const std::string& text, int width) {
    const auto missing = std::abs(width) - static_cast<int>(CharacterCount(text));
    if (missing <= 0) return text;
    const std::string padding(static_cast<std::size_t>(missing), ' ');
    return width < 0 ? text + padding : padding + text;
}

std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    // The colon is split off first, so a comma inside the pattern is not taken for a width:
    // "0,-6:0.0" gives index 0, width -6 and pattern "0.0".
    const auto [placement, pattern] = SplitAt(hole, ':');
    const auto [indexText, widthText] = SplitAt(placement, ',');
    const auto index = ParseInteger(indexText);
    const auto width = widthText.empty() ? 0 : ParseInteger(widthText);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width < -WidestHole || *width > WidestHole) return std::nullopt;
    return Aligned(ArgumentText(arguments[static_cast<std::size_t>(*index)], pattern), *width);
}

} // namespace

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (auto rest = format; !rest.empty();) {
        // Doubled braces are tested before holes, so "{{{0}}}" yields a brace, the argument and a
        // brace.
        const bool isDoubledBrace = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubledBrace || (rest.front() != '{' && rest.front() != '}')) {
            result += rest.front();
            rest.remove_prefix(isDoubledBrace ? 2 : 1);
            continue;
        }
        const auto end = rest.find('}');
        const bool isHole = rest.front() == '{' && end != std::string_view::npos;
        const auto text = isHole ? FillHole(rest.substr(1, end - 1), arguments) : std::nullopt;
        if (!text) throw std::invalid_argument(fmt::format("The format '{}' is not valid.", format));
        result += *text;
        rest.remove_prefix(end + 1);
    }
    return result;
}

} // namespace Base
