#pragma once

#include "story/Commands.h"

namespace Corvantis::Story {

/// Turns a command as written into a typed one. Several threads call one parser at once.
class ICommandParser {
public:
    virtual ~ICommandParser() = default;

    /// In lower case.
    virtual std::string_view CommandName() const = 0;
    /// Returns a typed command with the same id, or `command` itself to refuse it.
    virtual CommandPtr Parse(const CommandPtr& command) const = 0;
};

using CommandParserList = std::vector<std::shared_ptr<const ICommandParser>>;
using CommandParserMap = Base::OrderedMap<std::string, std::shared_ptr<const ICommandParser>>;

/// Accepts a command that has exactly one argument for each of the `Kinds`, and of that kind.
template <class Command, class... Kinds>
class TypedCommandParser final : public ICommandParser {
public:
    std::string_view CommandName() const override { return Command::CommandName; }

    CommandPtr Parse(const CommandPtr& command) const override {
        if (command->Parameters.size() != sizeof...(Kinds)) return command;
        const auto* next = command->Parameters.begin();
        return std::apply(
            [&](const auto&... argument) -> CommandPtr {
                if (!(argument && ...)) return command;
                return MakeCounted<Command>(command->Id, argument...);
            },
            std::tuple{std::dynamic_pointer_cast<const Kinds>(*next++)...});
    }
};

using AnimationCommandParser = TypedCommandParser<Commands::Animation, IString>;
using BackgroundCommandParser = TypedCommandParser<Commands::Background, IString>;
using CharacterCommandParser = TypedCommandParser<Commands::Character, IString, IString>;
using PriceCommandParser = TypedCommandParser<Commands::Price, IString, INumber>;
using TimerCommandParser = TypedCommandParser<Commands::Timer, INumber>;

/// The parsers of all the game's commands: animation, character, background, timer and price.
CommandParserList AllCommandParsers();

/// The process-wide registry, which every load replaces. Safe to use from any thread.
namespace Data {

std::shared_ptr<const CommandParserMap> CommandParsers();
void SetCommandParsers(CommandParserMap parsers);

} // namespace Data
} // namespace Corvantis::Story
