#pragma once

#include "story/Ids.h"
#include "story/grammar/Scanner.h"

#include <vector>

namespace Corvantis::Story::Grammar {

struct PassageHeader {
    PassageId Id;
    std::vector<std::string> Tags;
};

/// Reads ":: Name [tag tag] {metadata}" and nothing after it. Throws SyntaxError.
PassageHeader PassageToken(Scanner& scanner);

} // namespace Corvantis::Story::Grammar
