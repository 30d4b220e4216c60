/*
 * Defines commands that carry their arguments twice: as the generic parameter list of
 * Nodes::Command and as named, typed members. Each constructor hands its id and arguments to
 * TypedCommand, which adds the name, so code can treat a command as a plain one or use its own
 * members.
 */
#pragma once

#include "story/Nodes.h"

/// The typed commands. Their arguments stay expressions, which the engine's ResolveExpression evaluates.
namespace Corvantis::Story::Commands {

// `Self` is the derived command itself, which must supply `CommandName`.
template <class Self>
struct TypedCommand : RecordOf<Self, Nodes::Command> {
    TypedCommand(NodeId id, SharedList<ExpressionPtr> parameters)
        : RecordOf<Self, Nodes::Command>(std::move(id), std::string(Self::CommandName), std::move(parameters)) {}

    // Copies the whole derived command. Without this override the inherited Clone would return a
    // plain Command and lose the typed members.
    CountedPtr<Nodes::Command> Clone() const override { return MakeCounted<Self>(static_cast<const Self&>(*this)); }
};

struct Background final : TypedCommand<Background> {
    static constexpr std::string_view CommandName = "background";

    Background(NodeId id, StringExpression backgroundId);

    StringExpression BackgroundId;

    // Lists the same fields in the same order as Members, inherited ones first. A new field
    // belongs in both, at the same position.
    static constexpr std::array MemberNames{"Id", "Name", "Parameters", "BackgroundId"};
    auto Members() const { return std::tie(Id, Name, Parameters, BackgroundId); }
};

struct Character final : TypedCommand<Character> {
    static constexpr std::string_view CommandName = "character";

    Character(NodeId id, StringExpression characterId, StringExpression side);

    StringExpression CharacterId;
    StringExpression Side;

    static constexpr std::array MemberNames{"Id", "Name", "Parameters", "CharacterId", "Side"};
    auto Members() const { return std::tie(Id, Name, Parameters, CharacterId, Side); }
};

struct Price final : TypedCommand<Price> {
    static constexpr std::string_view CommandName = "price";

    // The order here is also that of `Parameters` and of the kinds in PriceCommandParser: the
    // resource, then the amount.
    Price(NodeId id, StringExpression resource, NumberExpression amount);

    StringExpression Resource;
    NumberExpression Amount;

    static constexpr std::array MemberNames{"Id", "Name", "Parameters", "Resource", "Amount"};
    auto Members() const { return std::tie(Id, Name, Parameters, Resource, Amount); }
};

struct Timer final : TypedCommand<Timer> {
    static constexpr std::string_view CommandName = "timer";

    Timer(NodeId id, NumberExpression seconds);

    NumberExpression Seconds;

    static constexpr std::array MemberNames{"Id", "Name", "Parameters", "Seconds"};
    auto Members() const { return std::tie(Id, Name, Parameters, Seconds); }
};

struct Animation final : TypedCommand<Animation> {
    static constexpr std::string_view CommandName = "animation";

    Animation(NodeId id, StringExpression animationId);

    StringExpression AnimationId;

    static constexpr std::array MemberNames{"Id", "Name", "Parameters", "AnimationId"};
    auto Members() const { return std::tie(Id, Name, Parameters, AnimationId); }
};

} // namespace Corvantis::Story::Commands
