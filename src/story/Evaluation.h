#pragma once

#include "story/Values.h"

namespace Corvantis::Story {

/// What an expression can be evaluated as. IValue is any of the other three.
template <class T>
concept ValueType = std::same_as<T, Values::Number> || std::same_as<T, Values::String> ||
                    std::same_as<T, Values::Boolean> || std::same_as<T, IValue>;

/// The expression's value, or null when it has none of that type. A variable that is absent reads as 0, "" or false.
template <ValueType T>
std::shared_ptr<const T> Evaluate(const ExpressionPtr& expression, const VariableMap& variables);

} // namespace Corvantis::Story
