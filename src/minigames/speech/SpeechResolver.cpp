/*
 * Tells stages and endings apart by their tags, and collects a whole speech from its entry link.
 * The search starts at the link's target and sorts what each stage leads to: an ending is recorded
 * and not followed, a stage is recorded and searched in its turn, and other passages are dropped.
 */
#include "minigames/speech/SpeechResolver.h"

#include "minigames/speech/SpeechNodeHepler.h"
#include "play/story/StoryQueries.h"

#include <algorithm>
#include <unordered_set>

namespace Game::SpeechResolver {

using namespace Corvantis::Story;
using namespace SpeechNodeHepler;

namespace {

bool IsTaggedAsEnding(const Nodes::Passage& passage) {
    return SpeechNodeHepler::HasTag(passage, EndingTag);
}

SpeechStage StageOf(const Nodes::Passage& passage) {
    SpeechStage stage{
        .Passage = passage, .Text = AllDescendants<Nodes::Text>(passage), .InitialSets = TopLevel<Nodes::Set>(passage)};
    for (const auto& link : TopLevel<Nodes::Link>(passage))
        stage.Choices.push_back({.Link = link, .Effects = TopLevel<Nodes::Set>(link.Hook)});
    return stage;
}

SpeechEnding EndingOf(const Nodes::Passage& passage) {
    return {.Passage = passage,
            .Text = AllDescendants<Nodes::Text>(passage),
            .ResultBranches = TopLevel<Nodes::Branch>(passage),
            .PossibleContinuations = AllDescendants<Nodes::Link>(passage)};
}

} // namespace

bool IsSpeechStage(const Nodes::Passage& passage) {
    return SpeechNodeHepler::HasTag(passage, StageTag);
}

bool IsSpeechEnding(const Nodes::Story& story, const Nodes::Passage& passage) {
    // The tag alone does not make an ending: a stage must link to it, at any depth. The passages
    // are scanned on each call until such a stage turns up.
    const auto leadsHere = [&](const Nodes::Passage& other) {
        return IsSpeechStage(other) && LinksTo(other, passage.Id);
    };
    return IsTaggedAsEnding(passage) && std::ranges::any_of(*story.Passages | std::views::values, leadsHere);
}

std::optional<SpeechGameData> Build(const Nodes::Story& story, const Nodes::Link& entryLink) {
    const auto* start = TargetOf(story, entryLink);
    // A passage with both tags counts as an ending, so it cannot start a speech.
    if (!start || !IsSpeechStage(*start) || IsTaggedAsEnding(*start)) return std::nullopt;

    SpeechGameData speech{.EntryLink = entryLink, .StartPassage = *start, .Stages = {StageOf(*start)}};
    // Marked from the outset, so a link back to the start adds no second stage.
    std::unordered_set met{start->Id};
    // The list of stages is its own queue.
    for (std::size_t next = 0; next < speech.Stages.size(); ++next) {
        // The loop goes by index because the pushes below may reallocate the stages.
        for (const auto& link : TopLevel<Nodes::Link>(speech.Stages[next].Passage)) {
            const auto* target = TargetOf(story, link);
            // If two stages lead to the same ending, it is listed once, at the first meeting.
            if (!target || !met.insert(target->Id).second) continue;
            if (IsTaggedAsEnding(*target))
                speech.Endings.push_back(EndingOf(*target));
            else if (IsSpeechStage(*target))
                speech.Stages.push_back(StageOf(*target));
        }
    }
    return speech;
}

} // namespace Game::SpeechResolver
