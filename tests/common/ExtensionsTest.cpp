/*
 * Checks random drawing from ranges and the conversion of names to snake case. The generators have
 * a fixed seed, and the checks on draws look at sizes and members, not at a certain order.
 */
#include "common/extensions/EnumerableExtensions.h"
#include "common/extensions/StringExtensions.h"
#include "platform/desktop/SystemRandom.h"

#include <gmock/gmock.h>

#include <list>

namespace Corvantis::Common {
namespace {

using namespace EnumerableExtensions;
using namespace testing;

std::vector<int> Collect(auto sequence) {
    std::vector<int> elements;
    for (const int element : sequence) elements.push_back(element);
    return elements;
}

TEST(RandomElements, DrawsEachDistinctElementOnceUnlessDuplicatesAreAllowed) {
    Engine::SystemRandom random(1);
    const std::list numbers{1, 2, 2, 3};

    // Asking for 9 yields just 3, because the repeated 2 counts once and the draw stops when
    // nothing is left.
    EXPECT_THAT(Collect(RandomElements(numbers, random, 9, false)), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(Collect(RandomElements(numbers, random, 2, false)), SizeIs(2));
    EXPECT_THAT(Collect(RandomElements(numbers, random, 99, true)), AllOf(SizeIs(99), IsSupersetOf({1, 2, 3})));
}

TEST(RandomElement, HasNothingToDrawFromAnEmptyRange) {
    Engine::SystemRandom random(1);
    const std::vector<int> none;

    EXPECT_THROW(RandomElement(none, random), Base::InvalidOperation);
    // With nothing to draw, the result is a value-initialised int.
    EXPECT_EQ(RandomOrDefaultElement(none, random), 0);
    EXPECT_EQ(RandomOrDefaultElement(std::vector{4}, random), 4);
    EXPECT_THAT(Collect(RandomElements(none, random, 3, true)), IsEmpty());
}

TEST(ToSnakeCase, BreaksOnlyAfterALowerCaseLetterOrADigit) {
    EXPECT_EQ(StringExtensions::ToSnakeCase("PassageId"), "passage_id");
    // Breaks fall between n and H and between 2 and B. HUDScreen stays whole, since its S follows
    // a capital.
    EXPECT_EQ(StringExtensions::ToSnakeCase("_mainHUDScreen2B"), "_main_hudscreen2_b");
}

} // namespace
} // namespace Corvantis::Common
