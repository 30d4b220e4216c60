/*
 * Checks UTF-8 decoding, encoding, repair, character classes, case changes and trimming on text
 * from several scripts.
 */
#include "base/Unicode.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

TEST(Unicode, CountsAndFindsCharactersRatherThanBytes) {
    const std::string text = "aя€😀";
    EXPECT_EQ(Decode(text), U"aя€😀");
    EXPECT_EQ(Encode(U"aя€😀"), text);
    EXPECT_EQ(CharacterCount(text), 4u);
    // The characters take 1, 2, 3 and 4 bytes, so the one at index 3 starts at 1 + 2 + 3 = 6. An
    // index past the end gives the size, 10.
    EXPECT_EQ(CharacterOffset(text, 3), 6u);
    EXPECT_EQ(CharacterOffset(text, 9), text.size());
}

TEST(Unicode, ReadsBytesThatAreNotUtf8AsReplacementCharacters) {
    // In these cases each rejected byte gets its own replacement, so the two bytes left of a cut
    // three-byte sequence become two.
    const std::pair<std::string, std::string> cases[] = {
        {"plain words\xFF!", "plain words\uFFFD!"},
        {"cut \xE2\x82", "cut \uFFFD\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, mended] : cases) {
        EXPECT_FALSE(IsValidUtf8(bytes)) << mended;
        EXPECT_EQ(ToValidUtf8(bytes), mended);
        EXPECT_TRUE(IsValidUtf8(mended)) << mended;
    }
    // A surrogate and a value above 0x10FFFF have no valid encoding.
    EXPECT_EQ(Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Unicode, ClassifiesAndChangesCaseInEveryScript) {
    EXPECT_TRUE(IsLetter(U'я') && IsLetter(U'語') && IsDigit(U'٣'));
    EXPECT_FALSE(IsLetterOrDigit(U'_') || IsDigit(U'½'));
    EXPECT_EQ(ToLower("TIMER Ёж"), "timer ёж");
    EXPECT_EQ(ToUpper("timer ёж"), "TIMER ЁЖ");
    // The second word ends in the final sigma, which differs from the plain lower case of the
    // capital.
    EXPECT_TRUE(EqualsIgnoreCase("ΟΔΟΣ", "οδος"));
    EXPECT_FALSE(EqualsIgnoreCase("hire", "hired"));
}

TEST(Unicode, TrimsEveryKindOfWhiteSpace) {
    EXPECT_EQ(Trim("\u00A0\t я b\r\n\u2028\u0085"), "я b");
    EXPECT_TRUE(IsBlank("") && IsBlank(" \u3000\n"));
    EXPECT_FALSE(IsBlank("\u200B"));
}

} // namespace
} // namespace Base
