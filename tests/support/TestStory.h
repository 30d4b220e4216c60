#pragma once

#include "story/StoryEngine.h"
#include "story/StoryParser.h"

#include <stdexcept>
#include <string_view>

namespace Testing {

/// Parses a script with all the game's commands, and throws if it is not valid. It may begin with a line break.
inline Corvantis::Story::StoryPtr ParseStory(std::string_view script) {
    using namespace Corvantis::Story;
    if (script.starts_with('\n')) script.remove_prefix(1);
    auto story = StoryParser::Create(script, AllCommandParsers());
    if (!story->IsValid) throw std::invalid_argument(story->Errors);
    return story;
}

/// Runs the engine's passage to its end and returns the links on offer.
inline std::vector<Corvantis::Story::Nodes::Link> PlayToChoices(Corvantis::Story::StoryEngine& engine) {
    while (engine.MoveNext()) continue;
    return Corvantis::Story::OfType<Corvantis::Story::Nodes::Link>(engine.Nodes());
}

} // namespace Testing
