/*
 * Moves balances between the live wallet and the save, with Currencies as the copy in between.
 * Save and Load exchange it with WalletData, ToJson and Populate with the file. A missing amount
 * counts as zero in Default and Load, but Populate leaves a currency that the file omits at the
 * value it had.
 */
#include "play/wallet/WalletSaveData.h"

#include "base/EnumText.h"
#include "engine/json/JsonReader.h"
#include "play/wallet/WalletConfig.h"
#include "play/wallet/WalletData.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace Game {

using namespace Engine;

namespace {

std::int64_t AmountOf(const CurrencyAmounts& amounts, Currency currency) {
    const auto entry = amounts.find(currency);
    return entry == amounts.end() ? 0 : entry->second;
}

} // namespace

WalletSaveData::WalletSaveData(WalletData& playerData, const WalletConfig& walletConfig)
    : _playerData(playerData), _walletConfig(walletConfig) {}

void WalletSaveData::Default() {
    for (const auto currency : AllCurrencies)
        Currencies[currency] = AmountOf(_walletConfig.DefaultCurrencies(), currency);
}

void WalletSaveData::Save() {
    Currencies = _playerData.Amounts();
}

void WalletSaveData::Load() {
    // Walks the list of currencies, not the saved amounts, so that no balance keeps its value from
    // before the load.
    for (const auto currency : AllCurrencies) _playerData.BalanceOf(currency).Set(AmountOf(Currencies, currency));
}

Json WalletSaveData::ToJson() const {
    auto currencies = Json::object();
    // Keyed by name, as Populate reads it back, not by the enum's number.
    for (const auto& [currency, amount] : Currencies) currencies[Base::EnumText(currency)] = amount;
    return {{"currencies", std::move(currencies)}};
}

void WalletSaveData::Populate(const JsonReader& json) {
    const auto currencies = json.Find("currencies");
    if (!currencies) return;
    std::vector<std::string> refused;
    for (const auto& [name, amount] : currencies->Members()) {
        const auto currency = Base::ParseEnum<Currency>(name);
        if (!currency) continue;
        // A wallet never holds a negative balance, so the file is damaged there, and only there.
        if (const auto saved = amount.As<std::int64_t>(); saved >= 0) {
            Currencies[*currency] = saved;
        } else {
            Currencies[*currency] = AmountOf(_walletConfig.DefaultCurrencies(), *currency);
            refused.push_back(Base::EnumText(*currency));
        }
    }
    // Thrown only after the loop, so that the good amounts are kept: Money -5 and Diamonds 7 leave
    // Money at its default and Diamonds at 7, and then Money is reported.
    if (!refused.empty())
        throw Corvantis::Common::PartlyDamaged(fmt::format("a negative balance of {}", fmt::join(refused, " and ")));
}

} // namespace Game
