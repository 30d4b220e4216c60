#pragma once

#include "story/Ids.h"
#include "story/grammar/Scanner.h"

#include <vector>

namespace Corvantis::Story::Grammar {

struct PassageHeader {
    PassageId Id;
    std::vector<std::string> Tags;
};

/// The engine finds a node's texts by an id that spells its passage's name, so a name is bounded: what reading a
/// story costs must grow with its length alone.
inline constexpr std::size_t LongestPassageName = 256;

/// Reads ":: Name [tag tag] {metadata}" and nothing after it. Throws SyntaxError, also for a name longer than
/// LongestPassageName bytes.
PassageHeader PassageToken(Scanner& scanner);

} // namespace Corvantis::Story::Grammar
