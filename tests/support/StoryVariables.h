#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Testing {

/// How often the story's file writes each variable, `$name` or `_name`, in its passages and its table alike: a name
/// written once or twice is often a misspelling, which the game reads as 0 without a word.
std::map<std::string, int> VariableUses(std::string_view story);

} // namespace Testing
