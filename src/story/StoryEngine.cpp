/*
 * Steps through a story on a snapshot, which holds the walk, the produced nodes, the committed
 * variables and the pending sets. MoveNext takes a node from Resolve, which opens hooks and
 * branches on the way, and ProcessNode records it. MakeChoice replaces the walk with the link's
 * hook, if it has one; once the walk is used up, MoveNext enters the target through ChangePassage,
 * which commits the sets first. Callers' snapshots go through the same steps, but only the
 * engine's own emits NextPassage.
 */
#include "story/StoryEngine.h"

#include "base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Corvantis::Story {
namespace {

// Keeps the two currencies from going below zero: with $money at 30, a set to $money - 50 commits
// 0, not -20. Other variables may go negative.
ValuePtr ValueToCommit(const Nodes::Set& set, const VariableMap& variables) {
    auto value = Evaluate<IValue>(set.Value, variables);
    const auto* number = As<Values::Number>(value);
    const bool isCurrency = set.Variable.Name == "$money" || set.Variable.Name == "$diamonds";
    return isCurrency && number && number->Value < 0 ? std::make_shared<Values::Number>(0) : std::move(value);
}

void EnterBranch(const Nodes::Branch& branch, StorySnapshot& snapshot) {
    const auto satisfied = std::ranges::find_if(branch.Conditions, [&](const Nodes::Branch::Entry& entry) {
        // A condition without a boolean value counts as false, and the search goes on to the next
        // entry.
        return ValueOf(Evaluate<Values::Boolean>(entry.Condition, snapshot.Variables)).value_or(false);
    });
    if (satisfied != branch.Conditions.end())
        snapshot.PassageEnumerator.Enter(satisfied->Hook);
    else if (branch.ElseHook)
        snapshot.PassageEnumerator.Enter(branch.ElseHook);
}

// Hooks and branches are missing here because Resolve opens them instead. Types derived from
// Command pass too, since As is a dynamic cast.
bool IsProduced(const NodePtr& node) {
    return As<Nodes::Text>(node) || As<Nodes::Speaker>(node) || As<Nodes::Link>(node) || As<Nodes::Set>(node) ||
           As<Nodes::Command>(node);
}

} // namespace

StoryEngine::StoryEngine(Base::Logger<StoryEngine> logger, StoryPtr story)
    : _logger(logger), _story(std::move(story)), _currentSnapshot(StartPassageId) {
    auto& locales = _currentSnapshot.Localization;
    locales.Set(std::string(OriginalLocale), {});
    // The first row is enough, since all rows share one list of locales.
    if (const auto& table = *_story->LocalizationTable; !table.empty())
        for (const auto& [localeId, text] : *table.begin()->second.Entries) locales.Set(localeId, {});
    Reset();
}

// The walk is left out, so MoveNext on a copy gives null until a hook or a passage is entered.
StorySnapshot StoryEngine::CopyPosition(const StorySnapshot& snapshot) {
    StorySnapshot copy(snapshot.PassageId, snapshot.Variables);
    copy.Nodes = snapshot.Nodes;
    copy.Localization = snapshot.Localization;
    copy._pending = snapshot._pending;
    if (snapshot.IsIndexed()) copy.MarkIndexed();
    copy._filledIn = snapshot._filledIn;
    copy._warnedOfFilledIn = snapshot._warnedOfFilledIn;
    return copy;
}

StorySnapshot StoryEngine::CreateSnapshot() const {
    auto copy = CopyPosition(_currentSnapshot);
    copy.SelectedLink = _currentSnapshot.SelectedLink;
    return copy;
}

void StoryEngine::LoadFromSnapshot(const StorySnapshot& snapshot) {
    const auto* passage = FindPassage(snapshot.PassageId);
    if (!passage) return;

    // A copy, since a handler may replace the caller's snapshot.
    const auto variables = snapshot.Variables;
    // Cleared before ChangePassage, which would otherwise commit the old passage's sets over the
    // loaded variables.
    _currentSnapshot.Clear();
    _currentSnapshot.PassageId = passage->Id;
    _currentSnapshot.Variables = variables;
    for (const auto& [variable, value] : variables) VariableUpdated.Emit(variable);
    ChangePassage(passage->Id, _currentSnapshot);
}

void StoryEngine::Reset(const StorySnapshot* snapshot) {
    // Taken out before the events, so that a handler no longer finds the old values.
    const auto dropped = std::exchange(_currentSnapshot.Variables, {});
    _currentSnapshot.Clear();
    if (!snapshot)
        for (const auto& [variable, value] : dropped) VariableUpdated.Emit(variable);
    ChangePassage(StartPassageId, _currentSnapshot);
}

NodePtr StoryEngine::MoveNext(StorySnapshot* snapshot) {
    auto& state = OrCurrent(snapshot);
    if (auto node = Resolve(state)) {
        ProcessNode(node, state);
        return node;
    }
    // This pointer keeps the link, whose PassageId is passed by reference, alive while
    // ChangePassage clears the snapshot.
    if (const auto link = state.SelectedLink) ChangePassage(link->PassageId, state);
    return nullptr;
}

void StoryEngine::MakeChoice(const Nodes::Link& link, StorySnapshot* snapshot) {
    auto& state = OrCurrent(snapshot);
    // Compared by value, so the caller may pass a copy of the link; the produced node is the one
    // kept.
    const auto produced = std::ranges::find_if(state.Nodes, [&](const NodePtr& node) { return *node == link; });
    if (produced == state.Nodes.end()) {
        _logger.Error(fmt::format("Link is invalid: {}", Base::Log::Outside(link.ToString())));
        return;
    }
    state.SelectedLink = CountedCast<const Nodes::Link>(*produced);
    // RevertChoice cuts back to this count: with 5 nodes here and 2 more from the hook, it drops
    // those 2.
    state.NodesCountBeforeChoice = state.Nodes.size();
    // Without a hook the current walk stays, and MoveNext finishes it before entering the target.
    if (!link.Hook) return;
    state.PassageEnumerator.Clear();
    state.PassageEnumerator.Enter(link.Hook);
}

void StoryEngine::RevertChoice(StorySnapshot* snapshot) {
    auto& state = OrCurrent(snapshot);
    if (!state.SelectedLink) return;
    state.SelectedLink.reset();
    state.PassageEnumerator.Clear();
    const auto kept = static_cast<std::ptrdiff_t>(std::min(state.NodesCountBeforeChoice, state.Nodes.size()));
    state.Reindex();
    auto nodes = state.Nodes.Take();
    const std::vector dropped(std::make_move_iterator(nodes.begin() + kept), std::make_move_iterator(nodes.end()));
    nodes.resize(static_cast<std::size_t>(kept));
    state.Nodes = std::move(nodes);
    // Newest first, to match DropLatest: if a hook set one variable to 2 and then 3, the 3 goes
    // before the 2.
    for (const auto& node : std::views::reverse(dropped))
        if (const auto* set = As<Nodes::Set>(node)) state._pending.DropLatest(set->Variable);
    state.MarkIndexed();
    // Emitted once the snapshot is whole again, in the order the nodes were produced.
    for (const auto& node : dropped) NextNode.Emit(node);
}

// When MakeChoice rejects the link, the copy has neither a walk nor a selected link, so both runs
// end at once.
StorySnapshot StoryEngine::Lookahead(const Nodes::Link& link, const StorySnapshot* snapshot) {
    auto preview = CopyPosition(OrCurrent(snapshot));
    const auto runToEnd = [&] {
        while (MoveNext(&preview)) continue;
    };
    MakeChoice(link, &preview);
    runToEnd(); // The link's hook, whose end enters the target.
    runToEnd();
    return preview;
}

const Nodes::Passage* StoryEngine::FindPassage(const Abstraction::PassageId& passageId) const {
    const auto* passage = _story->Passages->Find(passageId);
    if (!passage)
        _logger.Error(fmt::format("there is no passage with id '{}'", Base::Log::Outside(passageId.ToString())));
    return passage;
}

void StoryEngine::ChangePassage(const Abstraction::PassageId& passageId, StorySnapshot& snapshot) {
    const auto* passage = FindPassage(passageId);
    // An unknown target leaves the snapshot as it was, with its sets still pending.
    if (!passage) return;

    // Must precede Clear, which drops the nodes that hold the sets.
    CommitSets(snapshot);
    snapshot.Clear();
    snapshot.PassageId = passageId;
    for (const auto& [variable, value] : snapshot.Variables) StoreTextsOf(value.get(), snapshot);
    snapshot.PassageEnumerator.Enter(passage->Body);
    if (&snapshot != &_currentSnapshot) return;
    _missingLocales.clear();
    NextPassage.Emit(passageId);
}

// The sets leave the nodes all at once, but each stays pending, for the variable reads, until it is committed.
void StoryEngine::CommitSets(StorySnapshot& snapshot) {
    snapshot.Reindex();
    std::vector<CountedPtr<const Nodes::Set>> sets;
    std::vector<NodePtr> others;
    for (auto& node : snapshot.Nodes.Take())
        if (auto set = CountedCast<const Nodes::Set>(node))
            sets.push_back(std::move(set));
        else
            others.push_back(std::move(node));
    snapshot.Nodes = std::move(others);
    snapshot.MarkIndexed();
    for (const auto& set : sets) {
        // Each set sees the results of those before it: $a to 1, then $b to $a + 1, commits $b as
        // 2.
        snapshot.Variables.Set(set->Variable, ValueToCommit(*set, snapshot.Variables));
        snapshot._pending.CommitEarliest(set->Variable);
        VariableUpdated.Emit(set->Variable);
    }
}

NodePtr StoryEngine::Resolve(StorySnapshot& snapshot) {
    // A hook or branch only changes the walk, so the loop goes on until a node can be returned or
    // the walk ends; an empty hook is simply passed over.
    while (auto node = snapshot.PassageEnumerator.Next()) {
        if (const auto hook = CountedCast<const Nodes::Hook>(*node))
            snapshot.PassageEnumerator.Enter(hook);
        else if (const auto* branch = As<Nodes::Branch>(*node))
            EnterBranch(*branch, snapshot);
        else if (IsProduced(*node))
            return std::move(*node);
        else
            _logger.Error("unkown type of node");
    }
    return nullptr;
}

void StoryEngine::ProcessNode(const NodePtr& node, StorySnapshot& snapshot) {
    // Pending sets are brought in step with the list before it grows, then marked so again once
    // the new node is counted.
    snapshot.Reindex();
    snapshot.Nodes.push_back(node);
    if (const auto* set = As<Nodes::Set>(node)) snapshot._pending.Add(*set);
    snapshot.MarkIndexed();
    StoreTextsOf(*node, snapshot);
    if (const auto* set = As<Nodes::Set>(node)) VariableUpdated.Emit(set->Variable);
    // Comes last, so that a handler finds the node, its pending set and its texts in place.
    if (&snapshot == &_currentSnapshot) NextNode.Emit(node);
}

} // namespace Corvantis::Story
