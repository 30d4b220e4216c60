#pragma once

#include "story/NodeWalk.h"
#include "story/Nodes.h"

namespace Corvantis::Story {

/// The whole state of a running story.
struct StorySnapshot {
    using TextMap = Base::OrderedMap<NodeId, std::string>;

    /// A saved position, for the engine's LoadFromSnapshot. It has no locales.
    explicit StorySnapshot(Abstraction::PassageId passage, VariableMap variables = {});

    /// Forgets all that belongs to the passage, its local variables included. The locales stay, empty.
    void Clear();

    Abstraction::PassageId PassageId;
    /// What the passage has produced so far. The sets among them are pending: they are committed on leaving it.
    std::vector<NodePtr> Nodes;
    /// The committed values.
    VariableMap Variables;
    /// For each locale, the shown texts with their variables filled in.
    Base::OrderedMap<std::string, TextMap> Localization;
    std::size_t NodesCountBeforeChoice = 0;
    /// Null unless a link is chosen and its target is yet to be entered.
    std::shared_ptr<const Nodes::Link> SelectedLink;
    NodeWalk PassageEnumerator;
};

} // namespace Corvantis::Story
