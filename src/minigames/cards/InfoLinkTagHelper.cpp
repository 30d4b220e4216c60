/*
 * Judges loosely, by a tag in any letter case or by fields, whether a passage is meant as a card.
 */
#include "minigames/cards/InfoLinkTagHelper.h"

#include "minigames/cards/CardConventions.h"
#include "play/story/StoryQueries.h"

namespace Game::InfoLinkTagHelper {

using namespace CardConventions;
using namespace Corvantis::Story;

bool HasTag(const Nodes::Passage& passage, std::string_view tag) {
    return Game::HasTag(passage, tag, LetterCase::Ignored);
}

bool IsInfoDetailCandidate(const Nodes::Story& story, const Nodes::Link& previewLink) {
    const auto* target = TargetOf(story, previewLink);
    // A missing target counts too, which lets the validator report the broken link rather than
    // pass over it.
    return !target || HasTag(*target, DetailTag) || !FieldsNamed(*target, ImageField).empty() ||
           !FieldsNamed(*target, ButtonField).empty();
}

} // namespace Game::InfoLinkTagHelper
