/*
 * Declares the wallet's save record, which takes live balances from WalletData and fallback
 * amounts from WalletConfig.
 */
#pragma once

#include "common/save/ISaveData.h"
#include "play/wallet/Currency.h"

namespace Game {

class WalletConfig;
class WalletData;

class WalletSaveData final : public Corvantis::Common::ISaveData {
public:
    WalletSaveData(WalletData& playerData, const WalletConfig& walletConfig);

    void Default() override;
    void Save() override;
    void Load() override;

    Corvantis::Common::SaveRecordType Type() const override { return {"Game.Features.Wallet.Data.WalletSaveData"}; }
    Engine::Json ToJson() const override;
    void Populate(const Engine::JsonReader& json) override;

    // Changing this leaves the live balances alone until Load.
    CurrencyAmounts Currencies;

private:
    WalletData& _playerData;
    const WalletConfig& _walletConfig;
};

} // namespace Game
