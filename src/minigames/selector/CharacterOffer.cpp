/*
 * Reads a character selector's offer by walking the story itself. Collect rewinds the engine,
 * finds both gender links, and follows each to its passage and back. The visits move the one
 * shared engine, so each must return to the selector before the next begins. ToPayload then
 * reduces the links to ids for the screen.
 */
#include "minigames/selector/CharacterOffer.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "minigames/cards/CardConventions.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

namespace Game {

using namespace Corvantis::Story;
using namespace StoryEngineExtensions;
using Base::Log::Outside;

namespace {

Nodes::Link GenderLink(const StoryEngine& engine, std::string_view shownText) {
    for (const auto& link : OfType<Nodes::Link>(engine.Nodes()))
        if (IsShownAs(link, shownText, LetterCase::Ignored)) return link;
    throw Base::InvalidOperation(
        fmt::format("Character selector '{}' has no '{}' link.", Outside(engine.PassageId().Value), shownText));
}

CharacterOffer::Group Visit(StoryEngine& engine, const Nodes::Link& genderLink) {
    const auto selector = engine.PassageId();
    MakeChoiceForced(engine, genderLink);

    const auto links = OfType<Nodes::Link>(engine.Nodes());
    // The test for an empty list comes first, as the other two read the front link.
    if (links.empty() || !IsShownAs(links.front(), CardConventions::BackLink, LetterCase::Exact) ||
        links.front().PassageId != selector) {
        throw Base::InvalidOperation(fmt::format("The first link of '{}' does not lead back to '{}'.",
                                                 Outside(genderLink.PassageId.Value), Outside(selector.Value)));
    }
    GoBackForced(engine);
    // The way back is left out: links shown as the back link, a and b give a group of a and b.
    return {genderLink, {links.begin() + 1, links.end()}};
}

std::vector<std::string> IdsOf(const CharacterOffer::Group& group) {
    std::vector<std::string> ids;
    ids.reserve(group.CharacterLinks.size());
    for (const auto& link : group.CharacterLinks) ids.push_back(link.Value.value_or(""));
    return ids;
}

} // namespace

CharacterOffer CharacterOffer::Collect(StoryEngine& engine) {
    Rewind(engine);
    const auto male = GenderLink(engine, "male");
    const auto female = GenderLink(engine, "female");
    // Members are initialized in the order written, so the male visit has ended before the female
    // one starts.
    return {.Male = Visit(engine, male), .Female = Visit(engine, female)};
}

CharacterSelectorPayload CharacterOffer::ToPayload() const {
    // The link with the lower index sets the starting gender: male at 5 and female at 3 start with
    // female.
    const bool maleFirst = Male.GenderLink.Id.Index() < Female.GenderLink.Id.Index();
    return {maleFirst ? Gender::Male : Gender::Female, IdsOf(Male), IdsOf(Female)};
}

} // namespace Game
