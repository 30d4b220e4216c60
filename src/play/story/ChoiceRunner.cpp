/*
 * Carries out a choice so that it either happens whole or leaves the engine and the wallet as
 * before. Take checks the link and calls Attempt, which opens a wallet transaction, pays ahead if
 * asked, makes the choice and runs the nodes that the engine then yields. Settle informs the
 * caller's rules, the transaction is committed, and the payments are remembered last. A false or
 * an exception before the commit brings control back to Take, which reverts the choice.
 */
#include "play/story/ChoiceRunner.h"

#include "base/Log.h"
#include "engine/async/Failure.h"
#include "play/commands/ProcessCommand.h"
#include "play/story/StoryData.h"
#include "play/story/StoryPriceService.h"
#include "play/story/StoryQueries.h"
#include "play/wallet/WalletService.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

ChoiceRunner::ChoiceRunner(StoryEngine& engine, StoryData& storyData, ProcessCommand& commands,
                           StoryPriceService& prices, WalletService& wallet)
    : _engine(engine), _storyData(storyData), _commands(commands), _prices(prices), _wallet(wallet) {}

Task<ChoiceOutcome> ChoiceRunner::Take(Nodes::Link link, CancellationToken token, ChoiceRules rules) {
    token.ThrowIfCancellationRequested();
    if (!IsOffered(link)) co_return ChoiceOutcome::NotOffered;
    try {
        if (co_await Attempt(std::move(link), token, std::move(rules))) co_return ChoiceOutcome::Taken;
    } catch (...) {
        LogCurrentFailure();
    }
    // Reached by a refusal, an exception and a cancellation alike, and also when Attempt gave up
    // before MakeChoice. The next line passes a cancellation on to the caller once the engine has
    // been put back.
    _engine.RevertChoice();
    token.ThrowIfCancellationRequested();
    co_return ChoiceOutcome::Refused;
}

Task<bool> ChoiceRunner::RunNode(NodePtr node) {
    auto command = CountedCast<const Nodes::Command>(node);
    // A price already paid counts as done: true lets the hook go on without a second charge.
    if (!command || (As<Commands::Price>(command) && _storyData.Paid.Covers(CurrentPassage(_engine), *command)))
        return FromResult(true);
    return _commands.Process(std::move(command));
}

void ChoiceRunner::ReloadPassage() {
    _engine.LoadFromSnapshot(_engine.CreateSnapshot());
}

bool ChoiceRunner::IsOffered(const Nodes::Link& link) const {
    // Matched by id, so a copy of the link will do.
    const auto offered = OfType<Nodes::Link>(_engine.Nodes());
    if (std::ranges::find(offered, link.Id, &INode::Id) != offered.end()) return true;
    Base::Log::Error("Choice '{}' is not available in '{}'.", Base::Log::Outside(link.Id.ToString()),
                     Base::Log::Outside(_engine.PassageId().Value));
    return false;
}

Task<bool> ChoiceRunner::Attempt(Nodes::Link link, CancellationToken token, ChoiceRules rules) {
    const auto* target = _engine.FindPassage(link.PassageId);
    if (!target) co_return false;

    // An exit before Commit drops this transaction, and with it the payments made so far.
    auto payments = _wallet.BeginTransaction();
    const auto prepaid = rules.PrepayTarget ? TopLevel<Commands::Price>(*target) : std::vector<Commands::Price>();
    if (!prepaid.empty() && !_prices.TryPay(link).Paid) co_return false;

    // Taken before MakeChoice moves on. The loop adds the hook's nodes: 3 nodes left behind and 2
    // in the hook make 5.
    auto left = _engine.CreateSnapshot();
    _engine.MakeChoice(link);
    std::vector<NodeId> charged;
    while (const auto node = _engine.MoveNext()) {
        left.Nodes.push_back(node);
        if (!co_await (rules.RunNode ? rules.RunNode(node) : RunNode(node))) co_return false;
        if (As<Commands::Price>(node)) charged.push_back(node->Id);
        token.ThrowIfCancellationRequested();
    }
    // Comes before Commit, so that an exception from the rules still undoes the payments.
    Settle(rules, left);

    payments.Commit();
    RememberPayments(rules, charged, prepaid);
    co_return true;
}

// A choice that moves the resume point leaves what was charged before it behind, since a relaunch will not come back
// there.
void ChoiceRunner::RememberPayments(const ChoiceRules& rules, const std::vector<NodeId>& charged,
                                    const std::vector<Commands::Price>& prepaid) {
    auto& paid = _storyData.Paid;
    if (rules.LeavesResumePoint) {
        for (const auto& id : charged) paid.Add(id);
    } else {
        paid = {};
    }
    // Added after the clearing above. With price A charged by the hook and B prepaid, Paid ends as
    // B alone, or as the old prices with A and B when LeavesResumePoint is set.
    for (const auto& price : prepaid) paid.Add(price.Id);
}

void ChoiceRunner::Settle(const ChoiceRules& rules, const StorySnapshot& left) {
    try {
        if (rules.AfterEntering) rules.AfterEntering(left);
    } catch (...) {
        // It is too late to revert the choice, so the passage is played to its end once more.
        _engine.LoadFromSnapshot(left);
        while (_engine.MoveNext()) continue;
        throw;
    }
}

} // namespace Game
