#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text. A character is a code point, and nothing here depends on the system's locale.
namespace Base {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
/// A byte that is not UTF-8 reads as one ReplacementCharacter.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);

/// What is not a Unicode scalar value is written as ReplacementCharacter.
void AppendCharacter(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

bool IsValidUtf8(std::string_view text);
std::string ToValidUtf8(std::string_view text);

std::size_t CharacterCount(std::string_view text);
/// The byte at which the character of that index starts, or the text's size when it has too few.
std::size_t CharacterOffset(std::string_view text, std::size_t index);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
/// A decimal digit of any script.
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Each returns a view into its argument.
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);

/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

} // namespace Base
