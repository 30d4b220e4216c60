#pragma once

#include "play/commands/ICommandProcessor.h"
#include "story/Commands.h"

namespace Game {

/// A story's timer holds nobody up: the story goes on at once.
class TimerCommandProcessor final : public ICommandProcessor {
public:
    bool Match(const Corvantis::Story::Nodes::Command& command) const override {
        return Corvantis::Story::As<Corvantis::Story::Commands::Timer>(command) != nullptr;
    }

    Engine::Task<bool> Process(Corvantis::Story::CommandPtr) override { return Engine::FromResult(true); }
};

} // namespace Game
