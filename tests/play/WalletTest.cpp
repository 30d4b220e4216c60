/*
 * Checks that a wallet keeps its balances between zero and the largest 64-bit number, and that
 * they pass through the save record and its defaults by currency name.
 */
#include "engine/json/JsonReader.h"
#include "play/wallet/WalletConfig.h"
#include "play/wallet/WalletData.h"
#include "play/wallet/WalletSaveData.h"
#include "play/wallet/WalletService.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Game {
namespace {

using namespace Engine;
using namespace testing;
using enum Currency;

struct Wallet : Test {
    WalletData Data;
    WalletService Service{Data};
    WalletConfig Config{{{Money, 100}, {Diamonds, 10}}};
    WalletSaveData Record{Data, Config};
};

TEST_F(Wallet, NeitherOverdrawsNorOverflows) {
    Service.Add(Money, 10);
    EXPECT_FALSE(Service.Take(Money, 11));
    // Succeeds only because the refused 11 has left all 10 in place.
    EXPECT_TRUE(Service.Take(Money, 10));
    EXPECT_TRUE(Service.Take(Money, 0));

    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    Data.BalanceOf(Diamonds).Set(Largest - 1000);
    // The sum would pass the limit by far, so the balance stops at Largest instead of wrapping to
    // a negative number.
    Service.Add(Diamonds, 4294967295);
    EXPECT_THAT(Data.Amounts(), ElementsAre(Pair(Money, 0), Pair(Diamonds, Largest)));
}

TEST_F(Wallet, LoadsTheCurrenciesThatItKnowsAndSavesThemByName) {
    Record.Populate(JsonReader::Parse(R"({"currencies":{"Money":50,"Pearls":7}})"));
    Record.Load();
    Service.Add(Diamonds, 3);
    Record.Save();
    EXPECT_EQ(JsonText(Record.ToJson()), R"({"currencies":{"Money":50,"Diamonds":3}})");
}

TEST_F(Wallet, TakesAllItsDefaultsFromTheRemoteText) {
    // The text replaces the fixture's defaults as a whole: Money is missing from it and starts at
    // 0, not at 100.
    Config.Populate(R"({"_default_currencies":{"Diamonds":5}})");
    Record.Default();
    Record.Load();
    EXPECT_THAT(Data.Amounts(), ElementsAre(Pair(Money, 0), Pair(Diamonds, 5)));
}

} // namespace
} // namespace Game
