#pragma once

#include "support/GameHarness.h"

#include <string>
#include <vector>

namespace Testing {

/// What is amiss with the words on the screen that the player looks at: each text that is cut, leaves its box or the
/// screen, overlaps another text, is struck through by a rule, or has shrunk below the smallest legible size. Each
/// finding names the text and the screen it is on. Look only once the screen has settled.
std::vector<std::string> LayoutFaults(const GameHarness& game);

} // namespace Testing
