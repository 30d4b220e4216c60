#pragma once

#include "story/CommandParsers.h"
#include "story/Nodes.h"

namespace Corvantis::Story::Grammar {

/// Reads a whole body, and gives each node its id within that passage.
/// Throws SyntaxError, or Base::InvalidOperation for a link that has nothing after its separator.
HookPtr ParseBody(std::string_view body, const PassageId& passageId, const CommandParserMap& commandParsers);

} // namespace Corvantis::Story::Grammar
