#pragma once

#include "engine/async/Task.h"
#include "story/Commands.h"
#include "story/StoryEngine.h"

#include <functional>

namespace Game {

class ProcessCommand;
class StoryPriceService;
class WalletService;
struct StoryData;

enum class ChoiceOutcome {
    /// The engine stands at the top of the link's target.
    Taken,
    /// The link leads nowhere, could not be paid for, or failed. The wallet is as it was, and so are the choices.
    Refused,
    /// The passage has not produced this link. That has been logged, and nothing was done.
    NotOffered,
};

/// What a mini-game adds to the running of a choice. An exception from either function is logged and refuses it.
struct ChoiceRules {
    /// The target's top-level prices are paid before the hook runs, and are not charged again when it is drawn.
    bool PrepayTarget = false;
    /// The taker stores no resume point, so a relaunch offers the choice again. The prices that the hook charged are
    /// remembered beside those charged before it, and are not charged a second time.
    bool LeavesResumePoint = false;
    /// Runs each node of the hook in place of ChoiceRunner::RunNode. False refuses the choice.
    std::function<Engine::Task<bool>(Corvantis::Story::NodePtr)> RunNode;
    /// Called once the target has been entered, with the passage as it was left: its sets and the hook's still pending.
    std::function<void(const Corvantis::Story::StorySnapshot& left)> AfterEntering;
};

/// Takes a choice, all or nothing, for the story loop and every mini-game. StoryProgress then makes it last.
class ChoiceRunner final {
public:
    ChoiceRunner(Corvantis::Story::StoryEngine& engine, StoryData& storyData, ProcessCommand& commands,
                 StoryPriceService& prices, WalletService& wallet);

    /// The engine must stand at the end of its passage. The first command that refuses ends the attempt.
    Engine::Task<ChoiceOutcome> Take(Corvantis::Story::Nodes::Link link, Engine::CancellationToken token,
                                     ChoiceRules rules = {});

    /// Processes a command and passes over any other node, and any price that has been paid already.
    Engine::Task<bool> RunNode(Corvantis::Story::NodePtr node);

    /// Goes back to the top of the passage being played, so that it can be drawn again after a refusal.
    void ReloadPassage();

private:
    bool IsOffered(const Corvantis::Story::Nodes::Link& link) const;
    Engine::Task<bool> Attempt(Corvantis::Story::Nodes::Link link, Engine::CancellationToken token, ChoiceRules rules);
    void Settle(const ChoiceRules& rules, const Corvantis::Story::StorySnapshot& left);
    void RememberPayments(const ChoiceRules& rules, const std::vector<Corvantis::Story::NodeId>& charged,
                          const std::vector<Corvantis::Story::Commands::Price>& prepaid);

    Corvantis::Story::StoryEngine& _engine;
    StoryData& _storyData;
    ProcessCommand& _commands;
    StoryPriceService& _prices;
    WalletService& _wallet;
};

} // namespace Game
