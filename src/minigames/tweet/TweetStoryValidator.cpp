/*
 * Checks the posts of a whole story and returns the faults as texts instead of throwing. Each
 * prompt is checked for links, and each passage it links to for what an outcome needs. Among the
 * faults are a prompt without links and an outcome without exactly one link, both of which
 * TweetDrawState throws on when it meets them in play.
 */
#include "minigames/tweet/TweetStoryValidator.h"

#include "minigames/host/ConventionChecks.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

namespace Game::TweetStoryValidator {

using namespace Corvantis::Story;
using namespace TweetResolver;

namespace {

std::vector<std::string> FaultsOfOutcome(const Nodes::Story& story, const Nodes::Passage& outcome) {
    // Without the tag the passage is not an outcome, so the other checks are skipped and this is
    // its single fault.
    if (!HasTag(outcome, OutcomeTag)) return {"outcome passage must have the [end] tag."};

    std::vector<std::string> faults;
    if (!HasWords(TopLevel<Nodes::Text>(outcome))) faults.emplace_back("outcome passage requires post text.");
    // The target is looked up only when there is exactly one link, so front() is never called on
    // an empty list. An outcome with no text and two links yields two faults.
    if (const auto links = TopLevel<Nodes::Link>(outcome); links.size() != 1)
        faults.emplace_back("outcome passage must have exactly one continuation link.");
    else if (!TargetOf(story, links.front()))
        faults.push_back(fmt::format("continuation targets unknown passage '{}'.", links.front().PassageId.Value));
    return faults;
}

void ValidatePrompt(const Nodes::Story& story, const Nodes::Passage& prompt, std::vector<std::string>& errors) {
    const auto& name = prompt.Id.Value;
    const auto links = TopLevel<Nodes::Link>(prompt);
    if (links.empty()) errors.push_back(fmt::format("Tweet passage '{}' requires at least one choice link.", name));
    for (const auto& link : links) {
        const auto& target = link.PassageId.Value;
        if (const auto* outcome = TargetOf(story, link)) {
            // Outcomes are checked once per link, so two options that lead to the same faulty
            // outcome report its faults twice, each under the prompt's name.
            for (const auto& fault : FaultsOfOutcome(story, *outcome))
                errors.push_back(fmt::format("Tweet '{}' -> '{}': {}", name, target, fault));
        } else {
            errors.push_back(fmt::format("Tweet passage '{}' links to unknown outcome '{}'.", name, target));
        }
    }
}

} // namespace

std::vector<std::string> Validate(const Nodes::Story& story) {
    std::vector<std::string> errors;
    for (const auto& [id, passage] : *story.Passages)
        if (HasTag(passage, TweetTag)) ValidatePrompt(story, passage, errors);
    return errors;
}

} // namespace Game::TweetStoryValidator
