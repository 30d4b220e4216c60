/*
 * Holds one reactive balance per currency, the state that the wallet's service and its save record
 * both work on.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "play/wallet/Currency.h"

namespace Game {

class WalletData final {
public:
    using Balance = Engine::ReactiveProperty<std::int64_t>;

    // Makes the entries up front, so that at() finds each listed currency; for another value it
    // would throw.
    WalletData() {
        for (const auto currency : AllCurrencies) _currencies.try_emplace(currency);
    }

    /// Has an entry for every currency.
    const std::map<Currency, Balance>& Currencies() const { return _currencies; }

    Balance& BalanceOf(Currency currency) { return _currencies.at(currency); }
    const Balance& BalanceOf(Currency currency) const { return _currencies.at(currency); }

    // A detached copy: later changes to the balances do not reach it.
    CurrencyAmounts Amounts() const {
        CurrencyAmounts amounts;
        for (const auto& [currency, balance] : _currencies) amounts[currency] = balance.Value();
        return amounts;
    }

private:
    std::map<Currency, Balance> _currencies;
};

} // namespace Game
