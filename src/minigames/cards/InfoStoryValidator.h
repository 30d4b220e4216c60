#pragma once

#include "play/story/IStoryValidator.h"

namespace Game {

using InfoStoryValidationResult = StoryValidationResult;

/// Checks every hire and info card of a story.
class InfoStoryValidator final : public IStoryValidator {
public:
    InfoStoryValidationResult Validate(const Corvantis::Story::Nodes::Story& story) const override;
};

} // namespace Game
