/*
 * Adds up, for each currency, the wallet's balance and a story variable, and keeps the sum in a
 * property for views to follow. The same properties trigger save attempts on the bus. Both chains
 * are set up in the constructor and held in Disposables until Dispose.
 */
#include "play/hud/PlayerViewModel.h"

#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "play/hud/StoryVariableBind.h"
#include "play/wallet/WalletData.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

Observable<double> AmountOf(Currency currency, const WalletData& wallet, const StoryEngine& engine) {
    // The variable's name is the currency's word after a dollar sign. A variable of 5 and a
    // balance of 100 combine to 105.
    const auto inStory =
        UpdatesOf(Values::Variable("$" + std::string(ResourceWord(currency))), engine)
            .Select([&engine](const Values::Variable& variable) { return engine.VariableDouble(variable); });
    return CombineLatest(inStory, wallet.BalanceOf(currency),
                         [](double variable, std::int64_t balance) { return variable + static_cast<double>(balance); });
}

} // namespace

PlayerViewModel::PlayerViewModel(WalletData& walletData, StoryEngine& storyEngine, MessageBus& bus) {
    for (const auto currency : AllCurrencies) {
        // Whatever is not Money lands in _diamonds, so a further currency would need a property of
        // its own here.
        auto& shown = currency == Currency::Money ? _money : _diamonds;
        Disposables.Add(
            AmountOf(currency, walletData, storyEngine).Subscribe([&shown](double amount) { shown.Set(amount); }));
        Disposables.Add(shown.Subscribe([&bus] { bus.Publish(Corvantis::Messages::Save::Attempt()); }));
    }
}

} // namespace Game
