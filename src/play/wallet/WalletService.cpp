/*
 * Adds to and takes from balances, and undoes losses when a transaction ends uncommitted.
 */
#include "play/wallet/WalletService.h"

#include "play/wallet/WalletData.h"

#include <algorithm>
#include <limits>

namespace Game {

WalletTransaction::WalletTransaction(WalletData& wallet) : _wallet(wallet), _openingBalances(wallet.Amounts()) {}

WalletTransaction::~WalletTransaction() {
    // The larger value wins: opened at 100, a balance of 70 returns to 100 and one of 120 stays.
    // Commit empties the map, so nothing is restored.
    for (const auto& [currency, opening] : _openingBalances) {
        auto& balance = _wallet.BalanceOf(currency);
        balance.Set(std::max(balance.Value(), opening));
    }
}

void WalletService::Add(Currency currency, std::uint32_t amount) {
    auto& balance = _wallet.BalanceOf(currency);
    // Capped before the sum, which could overflow: from 5 below the maximum, adding 10 starts at
    // 10 below and ends at the maximum.
    balance.Set(std::min(balance.Value(), std::numeric_limits<std::int64_t>::max() - amount) + amount);
}

bool WalletService::Has(Currency currency, std::uint32_t amount) const {
    return _wallet.BalanceOf(currency).Value() >= amount;
}

bool WalletService::Take(Currency currency, std::uint32_t amount) {
    if (!Has(currency, amount)) return false;
    auto& balance = _wallet.BalanceOf(currency);
    balance.Set(balance.Value() - amount);
    return true;
}

} // namespace Game
