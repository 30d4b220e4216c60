/*
 * Builds the wallet's defaults from JSON; a remote text is read in full before the result replaces
 * those in use.
 */
#include "play/wallet/WalletConfig.h"

#include "engine/json/JsonReader.h"

namespace Game {

using namespace Engine;

WalletConfig WalletConfig::FromJson(const JsonReader& json) {
    CurrencyAmounts defaults;
    json.Populate("_default_currencies", defaults);
    // The amounts are in defaults already; ReadAmount is called for its refusal of negative ones,
    // and its result is dropped.
    if (const auto amounts = json.Find("_default_currencies"); amounts && amounts->IsObject())
        for (const auto& [currency, amount] : amounts->Members()) ReadAmount(amount);
    return WalletConfig(std::move(defaults));
}

void WalletConfig::Populate(std::string_view remoteData) {
    *this = FromJson(JsonReader::Parse(remoteData, "Remote wallet settings"));
}

} // namespace Game
