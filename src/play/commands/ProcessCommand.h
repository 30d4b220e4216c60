#pragma once

#include "engine/di/Scope.h"
#include "play/commands/ICommandProcessor.h"

namespace Game {

class ProcessCommand final {
public:
    explicit ProcessCommand(Engine::All<ICommandProcessor> commandProcessors);

    /// The answer of the first processor that matches. When none does, a warning and true.
    Engine::Task<bool> Process(Corvantis::Story::CommandPtr command);

private:
    Engine::All<ICommandProcessor> _commandProcessors;
};

} // namespace Game
