/*
 * Charges for a link's target before the engine goes there. A lookahead supplies the nodes and
 * variables the passage would have, the top-level prices among them are summed per currency, and
 * the sums are taken from the wallet within one transaction. One price that cannot be worked out
 * refuses the whole payment before the wallet is touched.
 */
#include "play/story/StoryPriceService.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "engine/async/Failure.h"
#include "play/story/StoryQueries.h"
#include "play/wallet/WalletService.h"
#include "story/Commands.h"

#include <cmath>
#include <limits>

namespace Game {

using namespace Corvantis::Story;

namespace {

constexpr auto LargestCost = std::numeric_limits<std::uint32_t>::max();

/// In the order in which each currency is first asked for.
using Costs = Base::OrderedMap<Currency, std::uint32_t>;

std::optional<Costs::value_type> CostOf(const Commands::Price& price, const VariableMap& variables) {
    const auto resource = ValueOf(Evaluate<Values::String>(price.Resource, variables));
    const auto amount = ValueOf(Evaluate<Values::Number>(price.Amount, variables));
    if (!resource || !amount) return std::nullopt;
    // This has to precede the cast, which is undefined for a double out of range. It turns away
    // 2.5, -1 and 4294967296, and also NaN, which is unequal even to itself.
    if (*amount != std::trunc(*amount) || *amount < 0 || *amount > LargestCost) return std::nullopt;
    for (const auto currency : AllCurrencies)
        if (Base::EqualsIgnoreCase(*resource, ResourceWord(currency)))
            return std::pair(currency, static_cast<std::uint32_t>(*amount));
    return std::nullopt;
}

// The snapshot is a copy of its own, because the walk changes its variables as it meets sets.
std::optional<Costs> CostsOf(const Nodes::Passage& passage, StorySnapshot preview) {
    Costs costs;
    for (const auto& node : preview.Nodes) {
        // The engine commits a set only on leaving the passage, which is too late for a price below it.
        if (const auto* set = As<Nodes::Set>(node)) ApplySet(*set, preview.Variables);

        const auto* price = As<Commands::Price>(node);
        if (!price || !IsTopLevel(passage.Body, *price)) continue;
        const auto cost = CostOf(*price, preview.Variables);
        if (!cost) {
            Base::Log::Error("Invalid price in '{}'.", Base::Log::Outside(passage.Id.Value));
            return std::nullopt;
        }
        auto& total = costs[cost->first];
        // Compared by subtraction because the sum could wrap: with a total of 4294967290 and a
        // cost of 10, 10 > 5 refuses, where adding would give 4.
        if (cost->second > LargestCost - total) return std::nullopt;
        total += cost->second;
    }
    return costs;
}

// The first pass finds a missing currency before a transaction is opened; a failed take in the
// second returns before the commit. With no costs both loops are skipped and the result is paid.
StoryPriceService::Payment Pay(WalletService& wallet, const Costs& costs) {
    for (const auto& [currency, total] : costs)
        if (!wallet.Has(currency, total)) return {.Missing = currency};

    auto transaction = wallet.BeginTransaction();
    for (const auto& [currency, total] : costs)
        if (!wallet.Take(currency, total)) return {.Missing = currency};
    transaction.Commit();
    return {.Paid = true};
}

} // namespace

StoryPriceService::StoryPriceService(StoryEngine& engine, WalletService& wallet) : _engine(engine), _wallet(wallet) {}

StoryPriceService::Payment StoryPriceService::TryPay(const Nodes::Link& link) {
    Payment payment;
    Engine::RunLoggingFailure([&] {
        auto preview = _engine.Lookahead(link);
        const auto* target = TargetOf(_engine.Story(), link);
        // Leaves the payment at its default, neither paid nor missing a currency, when the
        // lookahead ends in a passage other than the link's own target.
        if (!target || preview.PassageId != target->Id) return;
        if (const auto costs = CostsOf(*target, std::move(preview))) payment = Pay(_wallet, *costs);
    });
    return payment;
}

} // namespace Game
