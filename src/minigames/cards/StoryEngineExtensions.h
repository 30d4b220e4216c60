#pragma once

#include "story/StoryEngine.h"

/// Moves that jump about in a story. They commit the sets that they pass, and run no command.
namespace Game::StoryEngineExtensions {

/// Steps the engine until it has no further node.
void SkipForced(Corvantis::Story::StoryEngine& engine);

/// From the end of a passage to the end of the link's target.
void MakeChoiceForced(Corvantis::Story::StoryEngine& engine, const Corvantis::Story::Nodes::Link& link);

/// Follows the first produced link shown as "back". False when there is none.
bool GoBackForced(Corvantis::Story::StoryEngine& engine);

/// Finishes the passage and goes back for as long as there is a way back.
/// Throws Base::InvalidOperation when that comes to a passage for the second time.
void Rewind(Corvantis::Story::StoryEngine& engine);

/// The first produced link that is shown as exactly that text.
std::optional<Corvantis::Story::Nodes::Link> FindLink(const Corvantis::Story::StoryEngine& engine,
                                                      std::string_view shownText);

} // namespace Game::StoryEngineExtensions
