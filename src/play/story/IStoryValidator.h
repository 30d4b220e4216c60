#pragma once

#include "story/Nodes.h"

#include <string>
#include <vector>

namespace Game {

/// Both in the order in which they were found.
struct StoryValidationResult {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
};

/// Checks a story that has parsed against a convention that the language itself does not know.
class IStoryValidator {
public:
    virtual ~IStoryValidator() = default;

    virtual StoryValidationResult Validate(const Corvantis::Story::Nodes::Story& story) const = 0;
};

} // namespace Game
