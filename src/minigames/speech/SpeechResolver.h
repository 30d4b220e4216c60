#pragma once

#include "minigames/speech/SpeechGameData.h"

#include <optional>
#include <string_view>

/// A speech is a chain of stages, each repeating the words so far, that leads to an ending. Tags are in any letter
/// case.
namespace Game::SpeechResolver {

inline constexpr std::string_view StageTag = "speech";
inline constexpr std::string_view EndingTag = "end";

/// True for an ending too, if it has both tags.
bool IsSpeechStage(const Corvantis::Story::Nodes::Passage& passage);

/// Whether the passage is tagged as an ending and some stage links to it.
bool IsSpeechEnding(const Corvantis::Story::Nodes::Story& story, const Corvantis::Story::Nodes::Passage& passage);

/// None unless the link leads to a stage that is no ending. Only top-level links are followed.
std::optional<SpeechGameData> Build(const Corvantis::Story::Nodes::Story& story,
                                    const Corvantis::Story::Nodes::Link& entryLink);

} // namespace Game::SpeechResolver
