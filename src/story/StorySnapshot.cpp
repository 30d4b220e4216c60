/*
 * Keeps a passage's state and answers which of its sets are still pending. PendingSets indexes the
 * sets by variable; the snapshot uses it while its stamp matches the change count of `Nodes`, and
 * otherwise searches the nodes.
 */
#include "story/StorySnapshot.h"

namespace Corvantis::Story {
namespace {

/// What the first set of the variable in the range assigns, or null when there is none.
template <class Iterator>
ExpressionPtr FindAssigned(const Values::Variable& variable, Iterator first, Iterator last) {
    // Reverse iterators make this find the latest set.
    for (; first != last; ++first)
        if (const auto* set = As<Nodes::Set>(*first); set && set->Variable == variable) return set->Value;
    return nullptr;
}

} // namespace

void PendingSets::Add(const Nodes::Set& set) {
    _byVariable[set.Variable].Values.push_back(set.Value);
}

// A committed set is never removed. With the values 1, 2, 3 and one committed, the earliest
// pending is 2 and the latest 3; after this call both are 2.
void PendingSets::DropLatest(const Values::Variable& variable) {
    if (auto* assigned = _byVariable.Find(variable); assigned && assigned->Values.size() > assigned->Committed)
        assigned->Values.pop_back();
}

void PendingSets::CommitEarliest(const Values::Variable& variable) {
    // Moves a counter instead of erasing the front, so the cost does not grow with the number of
    // sets.
    if (auto* assigned = _byVariable.Find(variable); assigned && assigned->Values.size() > assigned->Committed)
        ++assigned->Committed;
}

ExpressionPtr PendingSets::Earliest(const Values::Variable& variable) const {
    const auto* assigned = _byVariable.Find(variable);
    return assigned && assigned->Values.size() > assigned->Committed ? assigned->Values[assigned->Committed] : nullptr;
}

ExpressionPtr PendingSets::Latest(const Values::Variable& variable) const {
    const auto* assigned = _byVariable.Find(variable);
    return assigned && assigned->Values.size() > assigned->Committed ? assigned->Values.back() : nullptr;
}

StorySnapshot::StorySnapshot(Abstraction::PassageId passage, VariableMap variables)
    : PassageId(std::move(passage)), Variables(std::move(variables)) {}

void StorySnapshot::Clear() {
    NodesCountBeforeChoice = 0;
    PassageEnumerator.Clear();
    SelectedLink.reset();
    Nodes.clear();
    _pending.Clear();
    // Has to follow `Nodes.clear()`, which counts as a change itself and would make an earlier
    // stamp stale.
    MarkIndexed();
    // The count starts over together with the texts it measures, which are emptied below.
    _filledIn = 0;
    _warnedOfFilledIn = false;
    Localization.ForEach([](const std::string&, TextMap& texts) { texts.Clear(); });
    Variables.RemoveKeysIf([](const Values::Variable& variable) { return variable.IsLocal; });
}

// Being const, this cannot rebuild a stale index, so it searches the nodes.
ExpressionPtr StorySnapshot::EarliestPending(const Values::Variable& variable) const {
    return IsIndexed() ? _pending.Earliest(variable) : FindAssigned(variable, Nodes.begin(), Nodes.end());
}

ExpressionPtr StorySnapshot::LatestPending(const Values::Variable& variable) const {
    return IsIndexed() ? _pending.Latest(variable)
                       : FindAssigned(variable, Nodes.Items().rbegin(), Nodes.Items().rend());
}

void StorySnapshot::Reindex() {
    if (IsIndexed()) return;
    // Drops the committed counts as well: after a rebuild each set among the nodes is pending.
    _pending.Clear();
    for (const auto& node : Nodes)
        if (const auto* set = As<Nodes::Set>(node)) _pending.Add(*set);
    MarkIndexed();
}

} // namespace Corvantis::Story
