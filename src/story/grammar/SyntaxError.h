#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Corvantis::Story::Grammar {

/// A rule failed after it had committed to its input. Only the few rules that are tried as a whole recover from it.
struct SyntaxError : std::exception {
    SyntaxError(std::size_t position, std::string expected, std::string message = {})
        : Position(position), Expected(std::move(expected)), Message(std::move(message)) {}

    const char* what() const noexcept override { return Message.c_str(); }

    /// For the story's author: 'line 2, column 7: found "x", expected variable'. `text` is what `Position` is in.
    std::string Render(std::string_view text) const;

    std::size_t Position;
    std::string Expected;
    std::string Message;
    /// Where the hook began whose bracket is missing.
    std::optional<std::size_t> OpenHook;
    /// No other reading of the text may be tried.
    bool IsFinal = false;
};

} // namespace Corvantis::Story::Grammar
