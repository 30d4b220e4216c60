#pragma once

#include "story/grammar/SyntaxError.h"

#include <string>
#include <string_view>

namespace Corvantis::Story::Grammar {

/// How deep hooks, parentheses and expression trees may each go, so that no story can exhaust the stack.
inline constexpr int DeepestNesting = 256;

/// A position in valid UTF-8, and the character-level rules. Tokens skip the white space after them, never before.
class Scanner {
public:
    /// Each byte that this scanner and its copies move over is added to `bytesRead`, once for every time.
    explicit Scanner(std::string_view text, std::size_t* bytesRead = nullptr) : _text(text), _bytesRead(bytesRead) {}

    std::size_t Position() const { return _position; }
    void MoveTo(std::size_t position) { _position = position; }
    std::string_view Since(std::size_t start) const { return _text.substr(start, _position - start); }

    bool AtEnd() const { return _position == _text.size(); }
    bool At(char character) const { return !AtEnd() && _text[_position] == character; }
    bool At(std::string_view literal) const {
        return At(literal.front()) && _text.substr(_position).starts_with(literal);
    }
    bool AtAnyOf(std::string_view characters) const;

    /// Each takes the whole literal or nothing. One that ignores case is given in lower case.
    bool Take(std::string_view literal);
    bool TakeIgnoringCase(std::string_view literal);
    bool TakeToken(std::string_view literal);
    /// Takes as much of the start of the literal as is here, ignoring case, and tells how many characters that was.
    std::size_t TakeStartIgnoringCase(std::string_view literal);

    /// Like any literal, these take what matches of it before they fail.
    void Expect(std::string_view literal);
    void ExpectToken(std::string_view literal);

    /// For a word that commits on its first letter: false when that letter is not here, else as ExpectToken.
    bool TakeKeyword(std::string_view keyword);

    void SkipWhiteSpace();

    /// Letters, digits and underscores; empty when there are none.
    std::string_view TakeName();

    /// A command opener is "(", a name and ":", with nothing between them.
    bool AtCommandOpener() const { return At('(') && HasNameAndColonAt(_position + 1); }
    /// Takes the opener of that command, in any letter case, and the white space after it.
    bool TakeCommandOpener(std::string_view name);

    /// Takes characters, possibly none, up to where `atStop()` holds. `atStop` must not move the scanner.
    template <class Stop>
    std::string_view TakeUntil(Stop atStop) {
        const auto start = _position;
        while (!AtEnd() && !atStop()) ++_position;
        Count(_position - start);
        return Since(start);
    }

    /// The same, but a backslash keeps the next character from being a stop. Unescape gives the run's text.
    template <class Stop>
    std::string_view TakeEscapedUntil(Stop atStop) {
        const auto start = _position;
        while (!AtEnd() && !atStop()) TakeEscapedCharacter();
        return Since(start);
    }

    /// One byte, or a backslash and the byte after it.
    void TakeEscapedCharacter() { Advance(At('\\') && _position + 1 < _text.size() ? 2 : 1); }
    /// Whether the byte before the position is a backslash.
    bool AfterBackslash() const { return _position > 0 && _text[_position - 1] == '\\'; }

    [[noreturn]] void Fail(std::string expected, std::string message = {}) const;
    /// Fails for good when `depth` is past DeepestNesting.
    void CheckDepth(int depth, std::string_view subject) const;

private:
    bool HasNameAndColonAt(std::size_t position) const;
    void Advance(std::size_t bytes) {
        _position += bytes;
        Count(bytes);
    }
    void Count(std::size_t bytes) const {
        if (_bytesRead) *_bytesRead += bytes;
    }

    std::string_view _text;
    std::size_t _position = 0;
    std::size_t* _bytesRead;
};

/// Drops each backslash and keeps the character after it.
std::string Unescape(std::string_view run);

} // namespace Corvantis::Story::Grammar
