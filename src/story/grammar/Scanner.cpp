/*
 * Moves a position through the text for the grammar's rules. Moves made here go through Advance,
 * which also counts the bytes read. A match that may fail halfway runs on a copy of the scanner,
 * which is assigned back only on success; the copies share the counter, so abandoned attempts are
 * counted too.
 */
#include "story/grammar/Scanner.h"

#include "base/Unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvantis::Story::Grammar {
namespace {

// The format counts in 16-bit units, and the halves of a character beyond them are no letters.
bool IsNameCharacter(char32_t character) {
    return character == U'_' || (character <= 0xFFFF && Base::IsLetterOrDigit(character));
}

std::size_t SkipWhile(std::string_view text, std::size_t position, bool (*matches)(char32_t)) {
    // The position follows only after a match, so it ends at the start of the first character that
    // does not match, never inside one.
    for (auto next = position; next < text.size() && matches(Base::DecodeNext(text, next));) position = next;
    return position;
}

} // namespace

bool Scanner::AtAnyOf(std::string_view characters) const {
    return !AtEnd() && characters.find(_text[_position]) != std::string_view::npos;
}

bool Scanner::Take(std::string_view literal) {
    if (!At(literal)) return false;
    Advance(literal.size());
    return true;
}

bool Scanner::TakeIgnoringCase(std::string_view literal) {
    auto ahead = *this;
    if (ahead.TakeStartIgnoringCase(literal) < literal.size()) return false;
    *this = ahead;
    return true;
}

std::size_t Scanner::TakeStartIgnoringCase(std::string_view literal) {
    std::size_t taken = 0;
    for (auto next = _position; taken < literal.size() && next < _text.size(); ++taken) {
        // Compares a whole decoded character with one byte of the literal, so the literal must be
        // lower-case ASCII.
        if (Base::ToLower(Base::DecodeNext(_text, next)) != static_cast<char32_t>(literal[taken])) break;
        Advance(next - _position);
    }
    return taken;
}

bool Scanner::TakeToken(std::string_view literal) {
    if (!Take(literal)) return false;
    SkipWhiteSpace();
    return true;
}

void Scanner::Expect(std::string_view literal) {
    if (Take(literal)) return;
    // Moves past the part that matches, so the error points at the first wrong byte: for "]]" at
    // "]x" it points at the x.
    Advance(static_cast<std::size_t>(std::ranges::mismatch(literal, _text.substr(_position)).in1 - literal.begin()));
    Fail(fmt::format("\"{}\"", literal));
}

void Scanner::ExpectToken(std::string_view literal) {
    Expect(literal);
    SkipWhiteSpace();
}

bool Scanner::TakeKeyword(std::string_view keyword) {
    if (!At(keyword.front())) return false;
    ExpectToken(keyword);
    return true;
}

void Scanner::SkipWhiteSpace() {
    Advance(SkipWhile(_text, _position, Base::IsWhiteSpace) - _position);
}

std::string_view Scanner::TakeName() {
    const auto start = _position;
    Advance(SkipWhile(_text, start, IsNameCharacter) - start);
    return Since(start);
}

bool Scanner::HasNameAndColonAt(std::size_t position) const {
    const auto end = SkipWhile(_text, position, IsNameCharacter);
    return end > position && _text.substr(end).starts_with(':');
}

bool Scanner::TakeCommandOpener(std::string_view name) {
    auto ahead = *this;
    // The ":" must follow the name at once, so "(settings:" is not taken as "set".
    if (!ahead.Take("(") || !ahead.TakeIgnoringCase(name) || !ahead.TakeToken(":")) return false;
    *this = ahead;
    return true;
}

void Scanner::Fail(std::string expected, std::string message) const {
    throw SyntaxError(_position, std::move(expected), std::move(message));
}

void Scanner::CheckDepth(int depth, std::string_view subject) const {
    // Depth 256 still passes and 257 fails.
    if (depth <= DeepestNesting) return;
    SyntaxError error(_position, fmt::format("at most {} levels", DeepestNesting),
                      fmt::format("{} nested too deeply", subject));
    // Without this, a rule that recovers from errors would go back and try another reading of the
    // same deep text.
    error.IsFinal = true;
    throw error;
}

std::string Unescape(std::string_view run) {
    std::string text;
    for (auto escape = run.find('\\'); escape != std::string_view::npos; escape = run.find('\\')) {
        text.append(run.substr(0, escape)).append(run.substr(escape + 1, 1));
        // A lone backslash at the end has nothing after it: it is dropped, and the bound keeps the
        // cut within the run.
        run.remove_prefix(std::min(escape + 2, run.size()));
    }
    text += run;
    return text;
}

} // namespace Corvantis::Story::Grammar
