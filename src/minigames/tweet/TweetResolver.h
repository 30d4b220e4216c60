#pragma once

#include "minigames/tweet/TweetGameData.h"

#include <optional>
#include <string_view>

/// A post is a prompt whose every option leads to an outcome: the published text, with one link back into the story.
namespace Game::TweetResolver {

/// The passages' tag, and the id of the mini-game.
inline constexpr std::string_view TweetTag = "tweet";
inline constexpr std::string_view OutcomeTag = "end";

/// Ignores letter case.
bool HasTag(const Corvantis::Story::Nodes::Passage& passage, std::string_view tag);

/// None unless the link leads to a prompt. An option that leads to no outcome is left out.
std::optional<TweetGameData> Build(const Corvantis::Story::Nodes::Story& story,
                                   const Corvantis::Story::Nodes::Link& entryLink);

/// Whether the passage is tagged as an outcome and a top-level link of some prompt leads to it.
bool IsTweetOutcome(const Corvantis::Story::Nodes::Story& story, const Corvantis::Story::Nodes::Passage& passage);

} // namespace Game::TweetResolver
