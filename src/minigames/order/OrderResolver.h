#pragma once

#include "play/story/StoryQueries.h"

#include <algorithm>
#include <string_view>
#include <vector>

/// An order is a passage with a title, a footer, some text and two answers. Letter case is ignored throughout.
namespace Game::OrderResolver {

/// The passages' tag, and the id of the mini-game.
inline constexpr std::string_view OrderTag = "order";
inline constexpr std::string_view LastOrderTag = "end";
inline constexpr std::string_view TitleField = "_title";
inline constexpr std::string_view FooterField = "_footer";
inline constexpr std::string_view Approval = "yes";
inline constexpr std::string_view Refusal = "no";

inline bool HasTag(const Corvantis::Story::Nodes::Passage& passage, std::string_view tag) {
    return Game::HasTag(passage, tag, LetterCase::Ignored);
}

inline bool IsOrder(const Corvantis::Story::Nodes::Passage& passage) {
    return HasTag(passage, OrderTag);
}

inline bool IsLastOrder(const Corvantis::Story::Nodes::Passage& passage) {
    return IsOrder(passage) && HasTag(passage, LastOrderTag);
}

inline bool IsAnswer(const Corvantis::Story::Nodes::Link& link, std::string_view answer) {
    return IsShownAs(link, answer, LetterCase::Ignored);
}

/// Null unless exactly one of the links is that answer.
inline const Corvantis::Story::Nodes::Link* FindAnswer(const std::vector<Corvantis::Story::Nodes::Link>& links,
                                                       std::string_view answer) {
    const auto matches = [answer](const auto& link) { return IsAnswer(link, answer); };
    return std::ranges::count_if(links, matches) == 1 ? &*std::ranges::find_if(links, matches) : nullptr;
}

} // namespace Game::OrderResolver
