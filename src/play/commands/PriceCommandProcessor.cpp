/*
 * Decides whether the story may pass a price. Process hands a price command to Pay, which
 * evaluates it and compares it with the story's variable, and TakeShortfall asks the wallet only
 * for what that variable leaves uncovered.
 */
#include "play/commands/PriceCommandProcessor.h"

#include "base/Log.h"
#include "play/wallet/WalletService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

PriceCommandProcessor::PriceCommandProcessor(const StoryEngine& engine, WalletService& wallet)
    : _engine(engine), _wallet(wallet) {}

bool PriceCommandProcessor::Match(const Nodes::Command& command) const {
    return As<Commands::Price>(command) != nullptr;
}

Task<bool> PriceCommandProcessor::Process(CommandPtr command) {
    const auto* price = As<Commands::Price>(command);
    return FromResult(price != nullptr && Pay(*price));
}

bool PriceCommandProcessor::Pay(const Commands::Price& price) {
    const auto resource = ValueOf(_engine.ResolveExpression<Values::String>(price.Resource));
    const auto amount = ValueOf(_engine.ResolveExpression<Values::Number>(price.Amount));
    // NaN must stop here: it fails the comparison below and would go on to the wallet as a
    // shortfall.
    if (!resource || !amount || std::isnan(*amount)) {
        Base::Log::Error("Price '{}' cannot be evaluated.", Base::Log::Outside(price.Id.ToString()));
        return false;
    }
    const auto held = _engine.VariableDouble(Values::Variable("$" + *resource));
    const auto covered = std::isnan(held) ? 0 : held;
    // With a price of 50 and 20 held, the wallet is asked for 30; with 50 held it is not asked at
    // all.
    return *amount <= covered || TakeShortfall(*resource, *amount - covered);
}

bool PriceCommandProcessor::TakeShortfall(std::string_view resource, double shortfall) {
    const auto currency = std::ranges::find(AllCurrencies, resource, ResourceWord);
    // An unknown currency is logged and the story goes on, while a price that cannot be evaluated
    // holds it back.
    if (currency == AllCurrencies.end()) {
        Base::Log::Error("Unknown currency: {}", Base::Log::Outside(resource));
        return true;
    }
    constexpr double LargestAmount = std::numeric_limits<std::uint32_t>::max();
    // Converting a double beyond the range of uint32_t is undefined, so the shortfall is capped
    // first.
    return _wallet.Take(*currency, static_cast<std::uint32_t>(std::min(shortfall, LargestAmount)));
}

} // namespace Game
