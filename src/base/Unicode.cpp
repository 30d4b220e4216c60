/*
 * Reads, writes and classifies UTF-8 text one code point at a time, with utf8proc supplying the
 * character data. Text is walked through DecodeNext, which moves a byte offset forward by at least
 * one, so the loops end on malformed input too. Text that is built anew goes out through
 * AppendCharacter, which keeps the result valid UTF-8. The trimming functions copy nothing, so
 * their views last only as long as the caller's text.
 */
#include "base/Unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Base {
namespace {

constexpr bool IsAscii(char32_t character) {
    return character < 0x80;
}

// Relies on utf8proc numbering related categories next to each other: LU to LO spans the five
// kinds of letter, ZS to ZP the three kinds of separator.
bool IsInCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

bool StartsWithAsciiWord(std::string_view text) {
    std::uint64_t word = 0;
    if (text.size() < sizeof word) return false;
    std::memcpy(&word, text.data(), sizeof word);
    // The top bit of a byte is set only outside ASCII, so one mask tests eight bytes at once, in
    // either byte order.
    return (word & 0x8080'8080'8080'8080) == 0;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) AppendCharacter(result, map(DecodeNext(text, offset)));
    return result;
}

} // namespace

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (IsAscii(lead)) {
        ++offset;
        return lead;
    }
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                         static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    // A failed read gives a negative length. It still uses up one byte, so decoding picks up again
    // at the next.
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

void AppendCharacter(std::string& text, char32_t character) {
    // Surrogates such as U+D800 and values above U+10FFFF have no UTF-8 form. Every other code
    // point fits in four bytes.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = ReplacementCharacter;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const auto character : characters) AppendCharacter(text, character);
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        // A genuine U+FFFD in the text takes three bytes, so only a length of 1 marks a bad byte.
        if (StartsWithAsciiWord(text))
            length = sizeof(std::uint64_t);
        else if (DecodeNext(text, length) == ReplacementCharacter && length == 1)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeNext(text, offset);
    return count;
}

std::size_t CharacterOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    // In "é!", index 1 gives byte 2, and index 2 or more gives 3, the size.
    for (; index > 0 && offset < text.size(); --index) DecodeNext(text, offset);
    return offset;
}

bool IsWhiteSpace(char32_t character) {
    if (IsAscii(character)) return character == U' ' || (character >= U'\t' && character <= U'\r');
    constexpr char32_t nextLine = 0x85;
    // U+0085 is a control character by category, so the separator range alone would miss it.
    return character == nextLine || IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsLetter(char32_t character) {
    return IsInCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsDigit(char32_t character) {
    return IsInCategories(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Through upper case first, since one capital may have two small forms, as the Greek sigma has.
    const auto fold = [](char32_t character) { return ToLower(ToUpper(character)); };
    // Compared code point by code point, so "ß" does not equal "ss".
    return std::ranges::equal(Decode(left), Decode(right), {}, fold, fold);
}

std::string_view TrimStart(std::string_view text) {
    // The length returns to 0 each round because the offset counts from the new start of the text.
    for (std::size_t length = 0; !text.empty() && IsWhiteSpace(DecodeNext(text, length)); length = 0)
        text.remove_prefix(length);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // Walks forward, as DecodeNext cannot step back, and keeps the end of the last character that
    // is not white space: "a b " gives 3.
    for (std::size_t offset = 0; offset < text.size();)
        if (!IsWhiteSpace(DecodeNext(text, offset))) end = offset;
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

} // namespace Base
