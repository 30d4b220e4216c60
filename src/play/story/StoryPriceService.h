#pragma once

#include "play/wallet/Currency.h"
#include "story/StoryEngine.h"

#include <optional>

namespace Game {

class WalletService;

/// Pays in advance for the passage that a link leads to. Unlike a price command, it takes whole amounts from the wallet
/// alone, and knows the currencies in any letter case.
class StoryPriceService final {
public:
    struct Payment {
        bool Paid = false;
        /// Set when the refusal is for want of a currency.
        std::optional<Currency> Missing;

        bool operator==(const Payment&) const = default;
    };

    StoryPriceService(Corvantis::Story::StoryEngine& engine, WalletService& wallet);

    /// Pays every top-level price of the target passage, or none. The engine stays where it is.
    Payment TryPay(const Corvantis::Story::Nodes::Link& link);

private:
    Corvantis::Story::StoryEngine& _engine;
    WalletService& _wallet;
};

} // namespace Game
