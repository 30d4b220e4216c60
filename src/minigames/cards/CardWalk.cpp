/*
 * Collects the cards of a source passage by walking the story into each one and back, and reading
 * what its passage produced. BuildCards follows the links that PreviewLinks accepts, and ReadCard
 * turns each visited passage into an InfoCard. The helpers read the engine's current nodes, so its
 * position matters: PreviewLinks needs the end of the source passage, and ReadCard the end of a
 * card.
 */
#include "minigames/cards/CardWalk.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "minigames/cards/CardConventions.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::CardWalk {

using namespace Corvantis::Story;
using namespace StoryEngineExtensions;
using Base::Log::Outside;

namespace {

std::vector<Nodes::Link> PreviewLinks(const StoryEngine& engine, std::string_view tag) {
    auto links = OfType<Nodes::Link>(engine.Nodes());
    std::erase_if(links, [&](const Nodes::Link& link) {
        const auto* target = TargetOf(engine.Story(), link);
        if (!target) {
            throw Base::InvalidOperation(fmt::format("'{}' links to the missing passage '{}'.",
                                                     Outside(engine.PassageId().Value), Outside(link.PassageId.Value)));
        }
        // A target needs both the detail tag and the kind's own tag, in exact case; other links of
        // the source passage are dropped.
        return !HasTag(*target, CardConventions::DetailTag, LetterCase::Exact) ||
               !HasTag(*target, tag, LetterCase::Exact);
    });
    return links;
}

std::vector<Values::Variable> LocalsSet(const StoryEngine& engine) {
    std::vector<Values::Variable> locals;
    for (const auto& set : OfType<Nodes::Set>(engine.Nodes()))
        if (set.Variable.IsLocal) locals.push_back(set.Variable);
    return locals;
}

Values::Variable TakeField(std::vector<Values::Variable>& fields, std::string_view name, const PassageId& card) {
    // Only the first set names the field: a repeated one is shown with the card's other data.
    const auto found = std::ranges::find(fields, Values::Variable{std::string(name)});
    if (found == fields.end())
        throw Base::InvalidOperation(fmt::format("Card '{}' does not set {}.", Outside(card.Value), name));
    auto field = *found;
    fields.erase(found);
    return field;
}

/// The engine stands at the end of the card's passage.
InfoCard ReadCard(const StoryEngine& engine, const Nodes::Link& previewLink) {
    const auto speakers = OfType<Nodes::Speaker>(engine.Nodes());
    auto fields = LocalsSet(engine);
    // These two are taken out first, so that Data below receives just the remaining locals. A card
    // lacking either one throws.
    const auto image = TakeField(fields, CardConventions::ImageField, engine.PassageId());
    const auto button = TakeField(fields, CardConventions::ButtonField, engine.PassageId());
    return {.PreviewLink = previewLink,
            .DetailPassage = CurrentPassage(engine),
            .SelectLink = FindLink(engine, CardConventions::SelectLink),
            .Image = image,
            .Button = button,
            .Title = speakers.empty() ? std::nullopt : std::optional(speakers.front()),
            .Description = OfType<Nodes::Text>(engine.Nodes()),
            .Data = std::move(fields),
            .Snapshot = std::make_shared<StorySnapshot>(engine.CreateSnapshot())};
}

} // namespace

std::vector<InfoCard> BuildCards(StoryEngine& engine, std::string_view tag) {
    Rewind(engine);
    std::vector<InfoCard> cards;
    // The links are gathered in full before the first move, because the engine's nodes change as
    // it walks.
    for (const auto& link : PreviewLinks(engine, tag)) {
        MakeChoiceForced(engine, link);
        cards.push_back(ReadCard(engine, link));
        // The next preview link has to be followed from the source passage.
        Rewind(engine);
    }
    return cards;
}

void ReturnToSource(StoryEngine& engine, std::string_view tag) {
    // A link that leads to no card would carry the player off.
    if (const auto links = PreviewLinks(engine, tag); !links.empty()) MakeChoiceForced(engine, links.front());

    // Sought on the first card if there is one; with no card links, the source passage itself is
    // searched.
    const auto back = FindLink(engine, CardConventions::BackLink);
    if (!back)
        throw Base::InvalidOperation(fmt::format("There is no way back from '{}'.", Outside(engine.PassageId().Value)));
    engine.MakeChoice(*back);
    // One skip runs the link's hook and enters the target; a second, as in MakeChoiceForced, would
    // play the source passage to its end.
    SkipForced(engine);
}

} // namespace Game::CardWalk
