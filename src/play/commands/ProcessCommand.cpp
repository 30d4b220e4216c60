/*
 * Passes a command along the processors in the order they were given, so where two match, the
 * earlier one takes it and the later is not asked.
 */
#include "play/commands/ProcessCommand.h"

#include "base/Log.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

ProcessCommand::ProcessCommand(All<ICommandProcessor> commandProcessors)
    : _commandProcessors(std::move(commandProcessors)) {}

Task<bool> ProcessCommand::Process(CommandPtr command) {
    for (auto* processor : _commandProcessors)
        if (processor->Match(*command)) return processor->Process(std::move(command));
    // The command is moved away only on a match, so its name can still be read here.
    Base::Log::Warning("command '{}' was not processed", Base::Log::Outside(command->Name));
    return FromResult(true);
}

} // namespace Game
