#pragma once

#include "engine/async/Task.h"
#include "story/Nodes.h"

namespace Game {

class ICommandProcessor {
public:
    virtual ~ICommandProcessor() = default;

    virtual bool Match(const Corvantis::Story::Nodes::Command& command) const = 0;
    /// True when the story may go on.
    virtual Engine::Task<bool> Process(Corvantis::Story::CommandPtr command) = 0;
};

} // namespace Game
