#pragma once

#include "common/ScriptableConfig.h"
#include "common/remote/IRemotable.h"
#include "play/wallet/Currency.h"

namespace Engine {
class JsonReader;
}

namespace Game {

class WalletConfig final : public Corvantis::Common::ScriptableConfig, public Corvantis::Common::IRemotable {
public:
    explicit WalletConfig(CurrencyAmounts defaultCurrencies) : _defaultCurrencies(std::move(defaultCurrencies)) {}
    static WalletConfig FromJson(const Engine::JsonReader& json);

    /// What a new player starts with.
    const CurrencyAmounts& DefaultCurrencies() const { return _defaultCurrencies; }

    std::string Key() const override { return "wallet"; }
    /// Replaces all the defaults: a currency that the text does not name has none afterwards.
    void Populate(std::string_view remoteData) override;

private:
    CurrencyAmounts _defaultCurrencies;
};

} // namespace Game
