#pragma once

#include "base/NumberText.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Base {

/// A value as the game prints it: a text as itself, a flag as "True" or "False", a number in the general form, a
/// record by its ToString, and an empty optional or a null pointer as nothing.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::convertible_to<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (std::floating_point<T>)
        return NumberText(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return value ? TextOf(*value) : std::string();
}

/// Builds the text form of a record: "Link { Id = #Start#link#1, Value = Go }".
class RecordText {
public:
    explicit RecordText(std::string_view typeName) : _typeName(typeName) {}

    template <class T>
    RecordText& Add(std::string_view name, const T& value) {
        _members.append(_members.empty() ? " " : ", ").append(name).append(" = ").append(TextOf(value));
        return *this;
    }

    std::string ToString() const { return _typeName + " {" + _members + " }"; }

private:
    std::string _typeName;
    std::string _members;
};

} // namespace Base
