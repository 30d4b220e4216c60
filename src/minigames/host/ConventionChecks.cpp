/*
 * Finds the cycles in a passage chain by a depth-first walk, started from every passage in turn
 * because a cycle may not be reachable from the others.
 */
#include "minigames/host/ConventionChecks.h"

#include "play/story/StoryQueries.h"

#include <unordered_set>

namespace Game {

using namespace Corvantis::Story;

namespace {

struct CycleSearch {
    const Nodes::Story& Story;
    const PassageChain& Chain;
    std::unordered_set<PassageId> Entered;
    std::unordered_set<PassageId> Finished;
    std::vector<PassageId> Found;

    void Walk(const Nodes::Passage& passage) {
        if (!Chain.Includes(passage) || Finished.contains(passage.Id)) return;
        // Finished passages were turned away above, so one entered before is still on the current
        // path: with A to B to A, the second visit records A.
        if (!Entered.insert(passage.Id).second) return Found.push_back(passage.Id);
        for (const auto& link : Chain.LinksOf(passage))
            if (const auto* target = TargetOf(Story, link)) Walk(*target);
        Finished.insert(passage.Id);
    }
};

} // namespace

std::vector<PassageId> FindCycles(const Nodes::Story& story, const PassageChain& chain) {
    CycleSearch search{.Story = story, .Chain = chain};
    for (const auto& [id, passage] : *story.Passages) search.Walk(passage);
    return search.Found;
}

} // namespace Game
