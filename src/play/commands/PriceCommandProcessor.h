#pragma once

#include "play/commands/ICommandProcessor.h"
#include "story/Commands.h"
#include "story/StoryEngine.h"

namespace Game {

class WalletService;

/// The story's own variable of the currency covers a price first, and is not lowered. The wallet pays the rest.
class PriceCommandProcessor final : public ICommandProcessor {
public:
    PriceCommandProcessor(const Corvantis::Story::StoryEngine& engine, WalletService& wallet);

    bool Match(const Corvantis::Story::Nodes::Command& command) const override;
    Engine::Task<bool> Process(Corvantis::Story::CommandPtr command) override;

private:
    bool Pay(const Corvantis::Story::Commands::Price& price);
    bool TakeShortfall(std::string_view resource, double shortfall);

    const Corvantis::Story::StoryEngine& _engine;
    WalletService& _wallet;
};

} // namespace Game
