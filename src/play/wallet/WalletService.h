#pragma once

#include "play/wallet/Currency.h"

namespace Game {

class WalletData;

/// Unless it is committed, its end gives back whatever the wallet has lost since it began.
class [[nodiscard]] WalletTransaction final {
public:
    explicit WalletTransaction(WalletData& wallet);
    WalletTransaction(const WalletTransaction&) = delete;
    WalletTransaction& operator=(const WalletTransaction&) = delete;
    ~WalletTransaction();

    void Commit() { _openingBalances.clear(); }

private:
    WalletData& _wallet;
    CurrencyAmounts _openingBalances;
};

class WalletService final {
public:
    explicit WalletService(WalletData& wallet) : _wallet(wallet) {}

    /// A balance stops at the largest value that it can hold.
    void Add(Currency currency, std::uint32_t amount);
    bool Has(Currency currency, std::uint32_t amount) const;
    /// Takes all of the amount or, answering false, nothing.
    bool Take(Currency currency, std::uint32_t amount);

    WalletTransaction BeginTransaction() { return WalletTransaction(_wallet); }

private:
    WalletData& _wallet;
};

} // namespace Game
