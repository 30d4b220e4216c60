/*
 * Checks that a string-keyed map iterates in the order its keys were first added, through a
 * thousand additions and a bulk removal.
 */
#include "base/OrderedMap.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfFirstAdditionThroughGrowthAndRemoval) {
    OrderedMap<std::string, int> map;
    for (int number = 999; number >= 0; --number) map.Set(std::to_string(number), number);
    map["500"] += 1;
    map.RemoveKeysIf([](const std::string& key) { return key != "7" && key != "500"; });
    // A removed key counts as new when it returns, so 999 now comes last although it was the very
    // first addition.
    map.Set("999", 0);

    EXPECT_THAT(map, ElementsAre(Pair("500", 501), Pair("7", 7), Pair("999", 0)));
    EXPECT_EQ(map.At("7"), 7);
    EXPECT_THROW(map.At("8"), std::out_of_range);

    map.Clear();
    map.Set("8", 8);
    EXPECT_FALSE(map.Contains("7"));
}

} // namespace
} // namespace Base
