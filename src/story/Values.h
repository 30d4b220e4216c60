#pragma once

#include "base/OrderedMap.h"
#include "story/Ids.h"
#include "story/Record.h"

#include <array>
#include <optional>

namespace Corvantis::Story {
inline namespace Abstraction {

/// The kinds of expression. One record may have several: a variable's is not known until the story runs.
struct IExpression : Record {};
struct IValue : IExpression {
    // Declared so that there is no move, which the kinds below would apply to this shared base more than once.
    IValue() = default;
    IValue(const IValue&) = default;
    IValue& operator=(const IValue&) = default;
};
struct INumber : virtual IValue {};
struct IBoolean : virtual IValue {};
struct IString : virtual IValue {};

} // namespace Abstraction

using ExpressionPtr = std::shared_ptr<const IExpression>;
using ValuePtr = std::shared_ptr<const IValue>;
using NumberExpression = std::shared_ptr<const INumber>;
using StringExpression = std::shared_ptr<const IString>;

namespace Values {

struct String : RecordOf<String, IString> {
    explicit String(std::string value) : Value(std::move(value)) {}

    std::string Value;

    static constexpr std::array MemberNames{"Value"};
    auto Members() const { return std::tie(Value); }
};

/// A text written "$like this", which the row `Id` of the localization table translates.
struct LocalizedString final : RecordOf<LocalizedString, String> {
    LocalizedString(std::string value, NodeId id) : RecordOf(std::move(value)), Id(std::move(id)) {}

    NodeId Id;

    static constexpr std::array MemberNames{"Value", "Id"};
    auto Members() const { return std::tie(Value, Id); }
};

struct Number final : RecordOf<Number, INumber> {
    explicit Number(double value) : Value(value) {}

    double Value;

    static constexpr std::array MemberNames{"Value"};
    auto Members() const { return std::tie(Value); }
};

struct Boolean final : RecordOf<Boolean, IBoolean> {
    explicit Boolean(bool value) : Value(value) {}

    bool Value;

    static constexpr std::array MemberNames{"Value"};
    auto Members() const { return std::tie(Value); }
};

struct Variable final : RecordOf<Variable, INumber, IBoolean, IString> {
    explicit Variable(std::string name)
        : Name(std::move(name)), IsLocal(Name.starts_with('_')), IsGlobal(Name.starts_with('$')) {}

    /// None unless the name begins with a sigil.
    static std::optional<Variable> Create(std::string_view name) {
        if (!name.starts_with('$') && !name.starts_with('_')) return std::nullopt;
        return Variable(std::string(name));
    }

    /// With its sigil: "$money" lasts for the story, "_image" until the next passage is entered.
    std::string Name;
    bool IsLocal;
    bool IsGlobal;

    static constexpr std::array MemberNames{"Name", "IsLocal", "IsGlobal"};
    auto Members() const { return std::tie(Name, IsLocal, IsGlobal); }
};

} // namespace Values

/// The text, number or flag that a pointer to a value record holds, or none for a null one.
template <class Pointer>
auto ValueOf(const Pointer& value) {
    return value ? std::optional(value->Value) : std::nullopt;
}

} // namespace Corvantis::Story

template <>
struct std::hash<Corvantis::Story::Values::Variable> {
    std::size_t operator()(const Corvantis::Story::Values::Variable& variable) const {
        return hash<string>()(variable.Name);
    }
};

namespace Corvantis::Story {

/// A variable whose assignment failed is present, with a null value.
using VariableMap = Base::OrderedMap<Values::Variable, ValuePtr>;

} // namespace Corvantis::Story
