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
    _engine.RevertChoice();
    token.ThrowIfCancellationRequested();
    co_return ChoiceOutcome::Refused;
}

Task<bool> ChoiceRunner::RunNode(NodePtr node) {
    auto command = std::dynamic_pointer_cast<const Nodes::Command>(std::move(node));
    return command ? _commands.Process(std::move(command)) : FromResult(true);
}

void ChoiceRunner::ReloadPassage() {
    _engine.LoadFromSnapshot(_engine.CreateSnapshot());
}

bool ChoiceRunner::IsOffered(const Nodes::Link& link) const {
    const auto offered = OfType<Nodes::Link>(_engine.Nodes());
    if (std::ranges::find(offered, link.Id, &INode::Id) != offered.end()) return true;
    Base::Log::Error("Choice '{}' is not available in '{}'.", link.Id.ToString(), _engine.PassageId().Value);
    return false;
}

Task<bool> ChoiceRunner::Attempt(Nodes::Link link, CancellationToken token, ChoiceRules rules) {
    const auto* target = _engine.FindPassage(link.PassageId);
    if (!target) co_return false;

    auto payments = _wallet.BeginTransaction();
    const bool prepays = rules.PrepayTarget && HasTopLevelPrice(target->Body);
    if (prepays && !_prices.TryPay(link).Paid) co_return false;

    auto left = _engine.CreateSnapshot();
    _engine.MakeChoice(link);
    while (const auto node = _engine.MoveNext()) {
        left.Nodes.push_back(node);
        if (!co_await (rules.RunNode ? rules.RunNode(node) : RunNode(node))) co_return false;
        token.ThrowIfCancellationRequested();
    }
    Settle(rules, left);

    payments.Commit();
    _storyData.PrepaidPassage = prepays ? std::optional(target->Id) : std::nullopt;
    co_return true;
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
