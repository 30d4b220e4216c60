/*
 * Recognises posts in the story graph by their tags and the links between passages. Build gathers
 * a prompt and those of its options that lead to an outcome, while IsTweetOutcome goes the other
 * way and searches for a prompt that links to a given passage. Both look at top-level nodes, not
 * at nested ones.
 */
#include "minigames/tweet/TweetResolver.h"

#include "play/story/StoryQueries.h"

#include <algorithm>
#include <ranges>

namespace Game::TweetResolver {

using namespace Corvantis::Story;

namespace {

TweetOption OptionOf(const Nodes::Link& choiceLink, const Nodes::Passage& outcome) {
    const auto links = TopLevel<Nodes::Link>(outcome);
    // A missing continuation is left empty here, and of several links the first is taken.
    return {.ChoiceLink = choiceLink,
            .OutcomePassage = outcome,
            .PostText = TopLevel<Nodes::Text>(outcome),
            .OutcomeSets = TopLevel<Nodes::Set>(outcome),
            .ContinuationLink = links.empty() ? std::nullopt : std::optional(links.front())};
}

} // namespace

bool HasTag(const Nodes::Passage& passage, std::string_view tag) {
    // The qualification is needed, because the HasTag of this namespace hides the one in Game.
    return Game::HasTag(passage, tag, LetterCase::Ignored);
}

std::optional<TweetGameData> Build(const Nodes::Story& story, const Nodes::Link& entryLink) {
    const auto* prompt = TargetOf(story, entryLink);
    if (!prompt || !HasTag(*prompt, TweetTag)) return std::nullopt;

    TweetGameData tweet{.EntryLink = entryLink,
                        .TweetPassage = *prompt,
                        .Prompt = TopLevel<Nodes::Text>(*prompt),
                        .InitialSets = TopLevel<Nodes::Set>(*prompt)};
    // With three links, one of them to a passage without the outcome tag, two options remain. If
    // none qualifies, the result still has a value, with Options empty.
    for (const auto& link : TopLevel<Nodes::Link>(*prompt))
        if (const auto* outcome = TargetOf(story, link); outcome && HasTag(*outcome, OutcomeTag))
            tweet.Options.push_back(OptionOf(link, *outcome));
    return tweet;
}

bool IsTweetOutcome(const Nodes::Story& story, const Nodes::Passage& passage) {
    const auto leadsHere = [&](const Nodes::Passage& other) {
        return HasTag(other, TweetTag) &&
               std::ranges::count(TopLevel<Nodes::Link>(other), passage.Id, &Nodes::Link::PassageId) > 0;
    };
    // The passage's own tag is tested first, which spares the scan over the whole story for other
    // passages.
    return HasTag(passage, OutcomeTag) && std::ranges::any_of(*story.Passages | std::views::values, leadsHere);
}

} // namespace Game::TweetResolver
