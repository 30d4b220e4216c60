#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

/// What the running test has logged. An error that the test does not take fails it.
namespace Testing::TestLog {

/// Routes the log here, for every test of the program.
void Install();

/// Each returns the lines of its severity since it was last called, and forgets them.
std::vector<std::string> TakeInfos();
std::vector<std::string> TakeWarnings();
std::vector<std::string> TakeErrors();

} // namespace Testing::TestLog
