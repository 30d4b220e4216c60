#pragma once

#include "story/CommandParsers.h"
#include "story/Nodes.h"

#include <string_view>

namespace Corvantis::Story::StoryParser {

inline constexpr std::string_view TitlePassageName = "StoryTitle";
inline constexpr std::string_view LocalizationPassageName = "LocalizationTable";
/// Passages that describe the story and are no part of it.
inline constexpr std::array<std::string_view, 3> TechnicalPassageNames{TitlePassageName, "StoryData",
                                                                       LocalizationPassageName};

/// The longest script that is loaded. Its syntax tree takes up to about 130 bytes for each byte of a dense script, and
/// a phone has only a few gigabytes.
inline constexpr std::size_t LongestScript = 8 * 1024 * 1024;

/// Loads a script, parsing its passages on several threads, and returns once they are done. Loads must not overlap.
///
/// A passage that does not parse only makes the story invalid. Base::InvalidOperation is thrown for what leaves no
/// story at all: a script longer than LongestScript, an unreadable header, a malformed localization table, or a link
/// with nothing after its separator.
/// Two command parsers of one name are a std::invalid_argument.
StoryPtr Create(std::string_view text, const CommandParserList& commands);

} // namespace Corvantis::Story::StoryParser
