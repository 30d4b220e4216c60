#pragma once

#include "story/CommandParsers.h"
#include "story/Values.h"
#include "story/grammar/Scanner.h"

/// The tokens that expressions and blocks share. Each starts exactly at the scanner's position and leaves the white
/// space after it. One that does not start here gives null; one that starts and cannot finish throws SyntaxError.
namespace Corvantis::Story::Grammar {

ValuePtr StringToken(Scanner& scanner);
ValuePtr NumberToken(Scanner& scanner);
ValuePtr BooleanToken(Scanner& scanner);
ValuePtr ValueToken(Scanner& scanner);

std::optional<Values::Variable> VariableToken(Scanner& scanner);

/// A whole command, which must start here, as the typed record that its parser makes of it.
CommandPtr CommandToken(Scanner& scanner, NodeId id, const CommandParserMap& parsers);

} // namespace Corvantis::Story::Grammar
