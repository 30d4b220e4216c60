#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Base {

using FormatArgument = std::variant<std::string_view, double, float, bool>;

/// Fills the holes of a format that is only known at run time: `FormatComposite("{0:0.#}%", {rating})`.
/// A hole is "{index[,width][:pattern]}", with a pattern of NumberText; a negative width aligns to the left.
/// "{{" and "}}" are braces. Throws std::invalid_argument for a malformed format or a hole without an argument.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArgument> arguments);

} // namespace Base
