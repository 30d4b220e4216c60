#pragma once

#include "story/Values.h"
#include "story/grammar/Scanner.h"

namespace Corvantis::Story::Grammar {

/// An expression whose operands all fit their operators, and the white space after it. Throws SyntaxError.
ExpressionPtr ExpressionToken(Scanner& scanner);

} // namespace Corvantis::Story::Grammar
