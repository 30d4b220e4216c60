/*
 * Constructs the typed commands, storing each argument both in the base's parameter list and in a
 * member of its own.
 */
#include "story/Commands.h"

namespace Corvantis::Story::Commands {

// The base is initialized before the member, so the argument is copied into the list and moved
// only afterwards. Moving it into the list would leave the member null.
Background::Background(NodeId id, StringExpression backgroundId)
    : TypedCommand(std::move(id), {backgroundId}), BackgroundId(std::move(backgroundId)) {}

Character::Character(NodeId id, StringExpression characterId, StringExpression side)
    : TypedCommand(std::move(id), {characterId, side}), CharacterId(std::move(characterId)), Side(std::move(side)) {}

Price::Price(NodeId id, StringExpression resource, NumberExpression amount)
    : TypedCommand(std::move(id), {resource, amount}), Resource(std::move(resource)), Amount(std::move(amount)) {}

Timer::Timer(NodeId id, NumberExpression seconds)
    : TypedCommand(std::move(id), {seconds}), Seconds(std::move(seconds)) {}

Animation::Animation(NodeId id, StringExpression animationId)
    : TypedCommand(std::move(id), {animationId}), AnimationId(std::move(animationId)) {}

} // namespace Corvantis::Story::Commands
