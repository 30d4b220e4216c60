#include "base/CompactText.h"

#include <gmock/gmock.h>

#include <utility>

namespace Base {
namespace {

// 15 bytes stand in place and 16 do not, so both sides of that edge are here, with a text of several characters.
TEST(CompactText, KeepsEveryTextWholeThroughCopiesAndMoves) {
    for (const auto& text :
         {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string("Åsgård — før")}) {
        const CompactText kept(text);
        EXPECT_EQ(kept.View(), text);
        EXPECT_EQ(kept.size(), text.size());
        EXPECT_EQ(kept.empty(), text.empty());

        auto copy = kept;
        EXPECT_EQ(copy, kept);
        auto moved = std::move(copy);
        EXPECT_EQ(moved.View(), text);
        EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is left empty.

        CompactText assigned("something else entirely, and long");
        assigned = moved;
        EXPECT_EQ(assigned, text);
        EXPECT_EQ(fmt::format("<{}>", kept), "<" + text + ">");
    }
}

TEST(CompactText, IsOrderedAndHashedAsItsCharacters) {
    EXPECT_LT(CompactText("apple"), CompactText("apricot, sun-dried and long"));
    EXPECT_NE(CompactText("a"), CompactText(std::string_view("a\0b", 3)));
    EXPECT_EQ(std::hash<CompactText>()("some text, long enough"),
              std::hash<std::string_view>()("some text, long enough"));
}

} // namespace
} // namespace Base
