#pragma once

#include "story/CommandParsers.h"
#include "story/Nodes.h"

namespace Corvantis::Story::Grammar {

/// Reads a whole body, and gives each node its id within that passage.
/// Throws SyntaxError, or Base::InvalidOperation for a link that has nothing after its separator.
/// Adds to `bytesRead` each byte of the body that it read, once for every time it read it.
HookPtr ParseBody(std::string_view body, const PassageId& passageId, const CommandParserMap& commandParsers,
                  std::size_t* bytesRead = nullptr);

} // namespace Corvantis::Story::Grammar
