/*
 * Computes the value of an expression tree against a map of variables. Evaluate reads a variable,
 * hands an operator to Evaluator or returns a literal as it is, and Evaluator calls Evaluate again
 * for the operands, so the recursion follows the nesting of the tree. Null stands for a missing
 * value and passes upward, unless And or Or is settled by its left side.
 */
#include "story/Evaluation.h"

#include "story/Operators.h"

#include <cmath>
#include <functional>

namespace Corvantis::Story {
namespace {

using namespace BinaryOperators;
using namespace UnaryOperators;
using Values::Boolean;
using Values::Number;
using Values::String;

template <class Kind>
using ValueOfKind = std::conditional_t<std::same_as<Kind, INumber>, Number,
                                       std::conditional_t<std::same_as<Kind, IBoolean>, Boolean, String>>;

ValuePtr MakeValue(double number) {
    return std::make_shared<Number>(number);
}

ValuePtr MakeValue(bool flag) {
    return std::make_shared<Boolean>(flag);
}

ValuePtr MakeValue(std::string text) {
    return std::make_shared<String>(std::move(text));
}

// The result takes the sign of the left side: -7 and 3 give -1, not 2.
double TruncatedRemainder(double left, double right) {
    return std::fmod(left, right);
}

// An empty part is found in every text.
bool Includes(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class Evaluator {
public:
    explicit Evaluator(const VariableMap& variables) : _variables(variables) {}

    /// Null when an operand has no value, or the expression is no operator.
    ValuePtr Operation(const IExpression& expression) const {
        if (const auto* op = As<Negate>(expression)) return Unary(*op, std::negate());
        if (const auto* op = As<Not>(expression)) return Unary(*op, std::logical_not());
        // Add and Is are told apart by the kind of their operands, so each kind has a line of its
        // own. An operator without a line here ends in null.
        if (const auto* op = As<Add<INumber>>(expression)) return Binary(*op, std::plus());
        if (const auto* op = As<Add<IString>>(expression)) return Binary(*op, std::plus());
        if (const auto* op = As<Subtract>(expression)) return Binary(*op, std::minus());
        if (const auto* op = As<Multiply>(expression)) return Binary(*op, std::multiplies());
        if (const auto* op = As<Divide>(expression)) return Binary(*op, std::divides());
        if (const auto* op = As<Remainder>(expression)) return Binary(*op, TruncatedRemainder);
        if (const auto* op = As<Less>(expression)) return Binary(*op, std::less());
        if (const auto* op = As<LessOrEqual>(expression)) return Binary(*op, std::less_equal());
        if (const auto* op = As<Greater>(expression)) return Binary(*op, std::greater());
        if (const auto* op = As<GreaterOrEqual>(expression)) return Binary(*op, std::greater_equal());
        if (const auto* op = As<Is<IString>>(expression)) return Binary(*op, std::equal_to());
        if (const auto* op = As<Is<IBoolean>>(expression)) return Binary(*op, std::equal_to());
        // Numbers are compared exactly, so 0.1 + 0.2 is not equal to 0.3.
        if (const auto* op = As<Is<INumber>>(expression)) return Binary(*op, std::equal_to());
        if (const auto* op = As<Contains>(expression)) return Binary(*op, Includes);
        if (const auto* op = As<DoesNotContain>(expression)) return Binary(*op, std::not_fn(Includes));
        if (const auto* op = As<And>(expression)) return ShortCircuit(*op, false);
        if (const auto* op = As<Or>(expression)) return ShortCircuit(*op, true);
        return nullptr;
    }

private:
    template <class Kind>
    auto Operand(const std::shared_ptr<const Kind>& operand) const {
        return Evaluate<ValueOfKind<Kind>>(operand, _variables);
    }

    ValuePtr Unary(const auto& op, auto apply) const {
        const auto operand = Operand(op.Operand);
        return operand ? MakeValue(apply(operand->Value)) : nullptr;
    }

    ValuePtr Binary(const auto& op, auto apply) const {
        const auto left = Operand(op.Left);
        const auto right = Operand(op.Right);
        return left && right ? MakeValue(apply(left->Value, right->Value)) : nullptr;
    }

    // `decisive` is the left value that settles the result: false for And, true for Or. With And,
    // a left side of false is returned and the right is not evaluated, while true makes the result
    // whatever the right side gives, null included. A left side without a value gives null,
    // whatever the right side holds.
    ValuePtr ShortCircuit(const auto& op, bool decisive) const {
        const auto left = Operand(op.Left);
        return !left || left->Value == decisive ? left : Operand(op.Right);
    }

    const VariableMap& _variables;
};

template <class T>
std::shared_ptr<const T> Read(const Values::Variable& variable, const VariableMap& variables) {
    // A variable that is present but of another type gives null, not the default.
    if (const auto* value = variables.Find(variable)) return std::dynamic_pointer_cast<const T>(*value);
    // IValue names no concrete type to take a default from, so an absent variable stays null here.
    if constexpr (std::same_as<T, IValue>)
        return nullptr;
    else
        return std::make_shared<T>(decltype(T::Value)());
}

bool IsLiteral(const IExpression& expression) {
    return As<Number>(expression) || As<Boolean>(expression) || As<String>(expression);
}

} // namespace

template <ValueType T>
std::shared_ptr<const T> Evaluate(const ExpressionPtr& expression, const VariableMap& variables) {
    if (!expression) return nullptr;
    if (const auto* variable = As<Values::Variable>(expression)) return Read<T>(*variable, variables);
    // The cast applies the wanted type: 1 + 2 is 3 when read as a Number, but null when read as a
    // String.
    if (auto result = Evaluator(variables).Operation(*expression))
        return std::dynamic_pointer_cast<const T>(std::move(result));
    // A literal is its own value, so the same object is shared and not copied.
    return IsLiteral(*expression) ? std::dynamic_pointer_cast<const T>(expression) : nullptr;
}

// The template's body is seen only here, so other files link against these four instantiations.
template std::shared_ptr<const Number> Evaluate(const ExpressionPtr&, const VariableMap&);
template std::shared_ptr<const String> Evaluate(const ExpressionPtr&, const VariableMap&);
template std::shared_ptr<const Boolean> Evaluate(const ExpressionPtr&, const VariableMap&);
template ValuePtr Evaluate(const ExpressionPtr&, const VariableMap&);

} // namespace Corvantis::Story
