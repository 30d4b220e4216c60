/*
 * Moves the story engine without the player, by running passages to their end and following links
 * between them.
 */
#include "minigames/cards/StoryEngineExtensions.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "minigames/cards/CardConventions.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Game::StoryEngineExtensions {

using namespace Corvantis::Story;

void SkipForced(StoryEngine& engine) {
    while (engine.MoveNext()) continue;
}

void MakeChoiceForced(StoryEngine& engine, const Nodes::Link& link) {
    engine.MakeChoice(link);
    SkipForced(engine); // The link's hook, whose end enters the target.
    // Plays the target passage to its end, so that the links it produces can be searched.
    SkipForced(engine);
}

bool GoBackForced(StoryEngine& engine) {
    const auto back = FindLink(engine, CardConventions::BackLink);
    if (back) MakeChoiceForced(engine, *back);
    return back.has_value();
}

void Rewind(StoryEngine& engine) {
    // A back link can be found only once the passage has produced it.
    SkipForced(engine);
    // The start counts as visited: going back from A to B and on to A throws instead of looping
    // for ever.
    std::unordered_set visited{engine.PassageId()};
    while (GoBackForced(engine)) {
        if (!visited.insert(engine.PassageId()).second)
            throw Base::InvalidOperation(
                fmt::format("Going back comes to '{}' twice.", Base::Log::Outside(engine.PassageId().Value)));
    }
}

std::optional<Nodes::Link> FindLink(const StoryEngine& engine, std::string_view shownText) {
    for (const auto& link : OfType<Nodes::Link>(engine.Nodes()))
        if (IsShownAs(link, shownText, LetterCase::Exact)) return link;
    return std::nullopt;
}

} // namespace Game::StoryEngineExtensions
