#pragma once

#include "story/NodeWalk.h"
#include "story/Nodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

/// The nodes that a passage has produced. Every change to them is counted, so that an index of them can tell whether
/// it is out of date, whoever made the change.
class ProducedNodes {
public:
    using value_type = NodePtr;
    using const_iterator = std::vector<NodePtr>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;

    ProducedNodes() = default;
    ProducedNodes(const ProducedNodes&) = default;
    ProducedNodes(ProducedNodes&&) noexcept = default;
    ~ProducedNodes() = default;
    /// An assignment counts past both lists' changes, so that no stamp taken of either can match what it makes.
    ProducedNodes& operator=(const ProducedNodes& other) { return Assign(other._nodes, other._changes); }
    ProducedNodes& operator=(ProducedNodes&& other) noexcept { return Assign(std::move(other._nodes), other._changes); }
    ProducedNodes& operator=(std::vector<NodePtr> nodes) noexcept {
        _nodes = std::move(nodes);
        ++_changes;
        return *this;
    }

    const_iterator begin() const { return _nodes.begin(); }
    const_iterator end() const { return _nodes.end(); }
    size_type size() const { return _nodes.size(); }
    bool empty() const { return _nodes.empty(); }
    const NodePtr& operator[](size_type index) const { return _nodes[index]; }
    const NodePtr& at(size_type index) const { return _nodes.at(index); }
    const NodePtr& front() const { return _nodes.front(); }
    const NodePtr& back() const { return _nodes.back(); }
    const std::vector<NodePtr>& Items() const { return _nodes; }
    /// The same nodes in the same order, however often either list changed.
    friend bool operator==(const ProducedNodes& nodes, const std::vector<NodePtr>& items) {
        return nodes._nodes == items;
    }
    friend bool operator==(const ProducedNodes& nodes, const ProducedNodes& others) { return nodes == others._nodes; }

    void push_back(NodePtr node) {
        _nodes.push_back(std::move(node));
        ++_changes;
    }
    void clear() { *this = std::vector<NodePtr>(); }
    /// Leaves the list empty.
    std::vector<NodePtr> Take() {
        auto nodes = std::move(_nodes);
        clear();
        return nodes;
    }

    /// Grows with every change, and never comes back to an earlier value.
    std::uint64_t Changes() const { return _changes; }

private:
    ProducedNodes& Assign(std::vector<NodePtr> nodes, std::uint64_t otherChanges) {
        _changes = std::max(_changes, otherChanges);
        return *this = std::move(nodes);
    }

    std::vector<NodePtr> _nodes;
    std::uint64_t _changes = 0;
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
    ProducedNodes Nodes;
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

    /// Whether `_pending` holds the sets among `Nodes`. It does not once anything else has changed them.
    bool IsIndexed() const { return _indexedAt == Nodes.Changes(); }
    /// Makes `_pending` hold the sets among `Nodes` again, if it does not.
    void Reindex();
    /// `_pending` has been brought up to date with `Nodes`.
    void MarkIndexed() { _indexedAt = Nodes.Changes(); }

    PendingSets _pending;
    std::uint64_t _indexedAt = 0;
    /// How many bytes variables have added to the passage's texts, in all locales.
    std::size_t _filledIn = 0;
    bool _warnedOfFilledIn = false;
};

} // namespace Corvantis::Story
