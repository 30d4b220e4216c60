#pragma once

#include "story/NodeWalk.h"
#include "story/Nodes.h"

namespace Corvantis::Story {

/// The sets among a snapshot's nodes by variable, so that reading a variable costs the same however many were set.
class PendingSets {
public:
    void Add(const Nodes::Set& set);
    /// Forgets the variable's latest set.
    void DropLatest(const Values::Variable& variable);
    /// The variable's earliest set is no longer pending.
    void CommitEarliest(const Values::Variable& variable);
    void Clear() { _byVariable.Clear(); }

    /// What the earliest or the latest pending set of the variable assigns; null when there is none.
    ExpressionPtr Earliest(const Values::Variable& variable) const;
    ExpressionPtr Latest(const Values::Variable& variable) const;

private:
    struct Assigned {
        std::vector<ExpressionPtr> Values;
        /// How many of the first `Values` are no longer pending.
        std::size_t Committed = 0;
    };

    Base::OrderedMap<Values::Variable, Assigned> _byVariable;
};

/// The whole state of a running story.
struct StorySnapshot {
    using TextMap = Base::OrderedMap<NodeId, Base::CompactText>;

    /// A saved position, for the engine's LoadFromSnapshot. It has no locales.
    explicit StorySnapshot(Abstraction::PassageId passage, VariableMap variables = {});

    /// Forgets all that belongs to the passage, its local variables included. The locales stay, empty.
    void Clear();

    /// What the earliest or the latest pending set of the variable assigns; null when there is none.
    ExpressionPtr EarliestPending(const Values::Variable& variable) const;
    ExpressionPtr LatestPending(const Values::Variable& variable) const;

    Abstraction::PassageId PassageId;
    /// What the passage has produced so far. The sets among them are pending: they are committed on leaving it.
    std::vector<NodePtr> Nodes;
    /// The committed values.
    VariableMap Variables;
    /// For each locale, the shown texts with their variables filled in.
    Base::OrderedMap<std::string, TextMap> Localization;
    std::size_t NodesCountBeforeChoice = 0;
    /// Null unless a link is chosen and its target is yet to be entered.
    CountedPtr<const Nodes::Link> SelectedLink;
    NodeWalk PassageEnumerator;

private:
    friend class StoryEngine;

    /// Whether `_pending` holds the sets among `Nodes`. It does not once others have added nodes or taken some away.
    bool IsIndexed() const { return _indexedNodes == Nodes.size(); }
    /// Makes `_pending` hold the sets among `Nodes` again, if it does not.
    void Reindex();

    PendingSets _pending;
    std::size_t _indexedNodes = 0;
    /// How many bytes variables have added to the passage's texts, in all locales.
    std::size_t _filledIn = 0;
    bool _warnedOfFilledIn = false;
};

} // namespace Corvantis::Story
