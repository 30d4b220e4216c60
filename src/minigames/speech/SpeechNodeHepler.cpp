/*
 * Walks a node tree depth first with a stack in place of recursion, and answers questions about
 * tags and links. Each step swaps the top node for its children; an empty stack is the end, equal
 * to a default-made iterator.
 */
#include "minigames/speech/SpeechNodeHepler.h"

#include "play/story/StoryQueries.h"

#include <algorithm>

namespace Game::SpeechNodeHepler {

using namespace Corvantis::Story;

bool HasTag(const Nodes::Passage& passage, std::string_view tag) {
    return Game::HasTag(passage, tag, LetterCase::Ignored);
}

NestedNodes::Iterator& NestedNodes::Iterator::operator++() {
    const auto& node = *_pending.back();
    _pending.pop_back();
    // For a list of a hook holding a and b, followed by c, the stack goes from (c, hook) to (c, b,
    // a), which gives hook, a, b, c.
    if (const auto* hook = As<Nodes::Hook>(node)) {
        VisitNext(hook->Body);
    } else if (const auto* link = As<Nodes::Link>(node); link && link->Hook) {
        VisitNext(link->Hook->Body);
    } else if (const auto* branch = As<Nodes::Branch>(node)) {
        // Pushed first, the else hook comes out after all the arms.
        if (branch->ElseHook) VisitNext(branch->ElseHook->Body);
        for (const auto& arm : branch->Conditions | std::views::reverse) VisitNext(arm.Hook->Body);
    }
    return *this;
}

NestedNodes::Iterator NestedNodes::Iterator::operator++(int) {
    auto before = *this;
    ++*this;
    return before;
}

void NestedNodes::Iterator::VisitNext(const NodeList& nodes) {
    for (const auto& node : nodes | std::views::reverse) _pending.push_back(node.get());
}

bool LinksTo(const Nodes::Passage& passage, const PassageId& target) {
    return std::ranges::any_of(Descendants<Nodes::Link>(passage.Body),
                               [&](const Nodes::Link& link) { return link.PassageId == target; });
}

} // namespace Game::SpeechNodeHepler
