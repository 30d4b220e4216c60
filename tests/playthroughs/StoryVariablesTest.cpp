/*
 * Checks VariableUses against one small story: $buns counts four times, twice in commands, once in
 * prose and once in the localization table, while the header, the escaped \$5 and the quoted
 * marit_angry add nothing.
 */
#include "support/StoryVariables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

TEST(StoryVariables, CountsEachNameAsTheGameReadsItAndLeavesOutEscapesAndPassageNames) {
    const std::map<std::string, int> uses = VariableUses(R"(:: Start_here {"$x": 1}
(set: $buns to 2)(set: $bun to $buns - 1)(set: _button to "$20 crowns")(character: "marit_angry", "left")
You have $buns buns, _left of them warm, and snake_case costs \$5.
[[Eat->Full]][(set: $money_total to $money_total + 1)($price: "money", 5)]

:: LocalizationTable
id,en
#Start#text#1,"You have $buns buns.")");
    EXPECT_EQ(uses, (std::map<std::string, int>{
                        {"$bun", 1}, {"$buns", 4}, {"$money_total", 2}, {"_button", 1}, {"_case", 1}, {"_left", 1}}));
}

} // namespace
} // namespace Testing
