/*
 * Words a syntax error for the story's author, working out lines and columns from byte offsets
 * only when the error is rendered.
 */
#include "story/grammar/SyntaxError.h"

#include "base/Log.h"
#include "base/Unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvantis::Story::Grammar {
namespace {

std::string DescribeFirstCharacter(std::string_view text) {
    if (text.empty()) return "the end of the text";
    if (text.starts_with('\r') || text.starts_with('\n')) return "a line break";
    // Cuts after one whole character, not one byte, so the quoted text stays valid UTF-8.
    return fmt::format("\"{}\"", Base::Log::OutsideText(text.substr(0, Base::CharacterOffset(text, 1))));
}

std::string DescribePosition(std::string_view textBefore) {
    const auto lastBreak = textBefore.rfind('\n');
    const auto line = lastBreak == std::string_view::npos ? textBefore : textBefore.substr(lastBreak + 1);
    return fmt::format("line {}, column {}", std::ranges::count(textBefore, '\n') + 1, Base::CharacterCount(line) + 1);
}

} // namespace

std::string SyntaxError::Render(std::string_view text) const {
    auto rendered = fmt::format("{}: found {}, expected {}", DescribePosition(text.substr(0, Position)),
                                DescribeFirstCharacter(text.substr(Position)), Expected);
    // Continues the sentence after the expected "]", so the author sees both where the bracket was
    // missed and where its hook began.
    if (OpenHook) rendered += " to close the hook from " + DescribePosition(text.substr(0, *OpenHook));
    if (!Message.empty()) rendered += ": " + Message;
    return rendered;
}

} // namespace Corvantis::Story::Grammar
