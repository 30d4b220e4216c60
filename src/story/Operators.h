/*
 * Models the operators of an expression as records that hold their operands and compute nothing
 * themselves. Each operator names the kind of its operands as a template argument and takes the
 * kinds of its result as base classes, so operators nest into a tree wherever the kinds agree.
 * RecordOf compares, hashes and prints that tree through the two base templates' MemberNames and
 * Members.
 */
#pragma once

#include "story/Values.h"

namespace Corvantis::Story {

/// An operator whose operands are of the kind `T`, and which itself has the `Kinds`.
template <class Self, class T, class... Kinds>
struct BinaryOperator : RecordOf<Self, Kinds...> {
    using OperandKind = T;

    // Null operands are stored as they come: two nulls are equal, hash as 0 and print as empty
    // text.
    BinaryOperator(std::shared_ptr<const T> left, std::shared_ptr<const T> right)
        : Left(std::move(left)), Right(std::move(right)) {}

    std::shared_ptr<const T> Left;
    std::shared_ptr<const T> Right;

    // Names pair with the tuple of Members by position, and their number decides how many members
    // are compared, so a new member must go into both, in the same order.
    static constexpr std::array MemberNames{"Left", "Right"};
    auto Members() const { return std::tie(Left, Right); }
};

// The operand's kind is also the result's, so a Negate can be negated again.
template <class Self, class T>
struct UnaryOperator : RecordOf<Self, T> {
    using OperandKind = T;

    explicit UnaryOperator(std::shared_ptr<const T> operand) : Operand(std::move(operand)) {}

    std::shared_ptr<const T> Operand;

    static constexpr std::array MemberNames{"Operand"};
    auto Members() const { return std::tie(Operand); }
};

namespace BinaryOperators {

/// A sum of numbers or a concatenation of strings. Either may stand where a number or a string is expected.
template <std::derived_from<IValue> T>
struct Add final : BinaryOperator<Add<T>, T, INumber, IString> {
    using Add::BinaryOperator::BinaryOperator;
};

// Each operand kind makes a distinct concrete type, so an Is<INumber> never equals an Is<IString>.
template <std::derived_from<IValue> T>
struct Is final : BinaryOperator<Is<T>, T, IBoolean> {
    using Is::BinaryOperator::BinaryOperator;
};

// Operand order counts in equality: 5 - 3 and 3 - 5 are different records.
struct Subtract final : BinaryOperator<Subtract, INumber, INumber> {
    using BinaryOperator::BinaryOperator;
};

struct Multiply final : BinaryOperator<Multiply, INumber, INumber> {
    using BinaryOperator::BinaryOperator;
};

struct Divide final : BinaryOperator<Divide, INumber, INumber> {
    using BinaryOperator::BinaryOperator;
};

struct Remainder final : BinaryOperator<Remainder, INumber, INumber> {
    using BinaryOperator::BinaryOperator;
};

// Takes numbers but is itself a boolean, so it can be an operand of And, Or and Not.
struct Less final : BinaryOperator<Less, INumber, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct LessOrEqual final : BinaryOperator<LessOrEqual, INumber, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct Greater final : BinaryOperator<Greater, INumber, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct GreaterOrEqual final : BinaryOperator<GreaterOrEqual, INumber, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct Contains final : BinaryOperator<Contains, IString, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct DoesNotContain final : BinaryOperator<DoesNotContain, IString, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct And final : BinaryOperator<And, IBoolean, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

struct Or final : BinaryOperator<Or, IBoolean, IBoolean> {
    using BinaryOperator::BinaryOperator;
};

} // namespace BinaryOperators

namespace UnaryOperators {

struct Negate final : UnaryOperator<Negate, INumber> {
    using UnaryOperator::UnaryOperator;
};

struct Not final : UnaryOperator<Not, IBoolean> {
    using UnaryOperator::UnaryOperator;
};

} // namespace UnaryOperators
} // namespace Corvantis::Story
