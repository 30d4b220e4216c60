#pragma once

#include "base/ConcurrentSignal.h"
#include "base/Logger.h"
#include "story/Evaluation.h"
#include "story/Nodes.h"
#include "story/StorySnapshot.h"

#include <string>
#include <vector>

namespace Corvantis::Story {

/// Runs a story for a caller that pulls its nodes: MoveNext until it gives null, MakeChoice with one of the links,
/// MoveNext through that link's hook until the null that enters the target passage, and so on.
///
/// A set takes effect when its passage is left. Until then expressions do not see it, but the Variable... reads do.
/// An operation that is given a snapshot works on that one instead of the engine's own.
/// Faults of the story are logged, never thrown. Main thread only, but for subscribing to its events.
class StoryEngine final {
public:
    static inline const Abstraction::PassageId StartPassageId{"Start"};
    /// The locale of the script's own texts.
    static constexpr std::string_view OriginalLocale = "original";

    /// A set was produced or committed, in any snapshot; or the variable was loaded or reset.
    Base::ConcurrentSignal<Values::Variable> VariableUpdated;
    Base::ConcurrentSignal<Abstraction::PassageId> NextPassage;
    /// A node was produced, or was dropped by RevertChoice.
    Base::ConcurrentSignal<NodePtr> NextNode;

    /// Begins at the top of the start passage.
    StoryEngine(Base::Logger<StoryEngine> logger, StoryPtr story);

    const Nodes::Story& Story() const { return *_story; }
    const Abstraction::PassageId& PassageId() const { return _currentSnapshot.PassageId; }
    /// What the current passage has produced so far.
    const std::vector<NodePtr>& Nodes() const { return _currentSnapshot.Nodes.Items(); }
    /// The committed values.
    const VariableMap& Variables() const { return _currentSnapshot.Variables; }

    /// Null, with an error in the log, when the story has no such passage.
    const Nodes::Passage* FindPassage(const Abstraction::PassageId& passageId) const;

    /// Where the story stands, without how far the stepping went.
    StorySnapshot CreateSnapshot() const;
    /// Starts the snapshot's passage from its top, with the snapshot's committed variables.
    void LoadFromSnapshot(const StorySnapshot& snapshot);
    /// Drops every variable and enters the start passage, always in the engine's own snapshot.
    /// Giving another one only keeps the dropped variables from being announced.
    void Reset(const StorySnapshot* snapshot = nullptr);

    /// The next text, speaker, link, set or command. At the end it gives null, having entered the target of the chosen
    /// link if there is one.
    NodePtr MoveNext(StorySnapshot* snapshot = nullptr);
    void MakeChoice(const Nodes::Link& link, StorySnapshot* snapshot = nullptr);
    /// Undoes a choice whose target has not been entered yet, with all that its hook produced.
    void RevertChoice(StorySnapshot* snapshot = nullptr);
    /// A copy in which the link was chosen and its target run to the end. It stays in the same passage when the link
    /// is not on offer or leads nowhere.
    StorySnapshot Lookahead(const Nodes::Link& link, const StorySnapshot* snapshot = nullptr);

    /// Null when the expression has no value of that type. `ValueOf` turns the result into an optional.
    template <ValueType T>
    std::shared_ptr<const T> ResolveExpression(const ExpressionPtr& expression,
                                               const StorySnapshot* snapshot = nullptr) const {
        return Evaluate<T>(expression, OrCurrent(snapshot).Variables);
    }

    /// By the first pending set, else the committed value, else "0".
    std::string VariableString(const Values::Variable& variable, std::string_view localeId,
                               const StorySnapshot* snapshot = nullptr) const;
    /// By the last pending set, else the committed value, else 0 and a warning.
    double VariableDouble(const Values::Variable& variable, const StorySnapshot* snapshot = nullptr) const;
    /// By the first pending set, else the committed value, else false and a warning.
    bool VariableBoolean(const Values::Variable& variable, const StorySnapshot* snapshot = nullptr) const;

    /// The text to show for a produced node, or the node's id in braces when there is none in that locale.
    std::string LocalizedTextFor(const NodeId& nodeId, std::string_view localeId,
                                 const StorySnapshot* snapshot = nullptr) const;
    std::string LocalizedTextFor(const INode& node, std::string_view localeId,
                                 const StorySnapshot* snapshot = nullptr) const;
    std::string LocalizedTextFor(const Values::Variable& variable, std::string_view localeId,
                                 const StorySnapshot* snapshot = nullptr) const;

private:
    StorySnapshot& OrCurrent(StorySnapshot* snapshot) { return snapshot ? *snapshot : _currentSnapshot; }
    const StorySnapshot& OrCurrent(const StorySnapshot* snapshot) const {
        return snapshot ? *snapshot : _currentSnapshot;
    }

    /// The snapshot's passage and all it has produced, with no walk and no choice under way.
    static StorySnapshot CopyPosition(const StorySnapshot& snapshot);
    void ChangePassage(const Abstraction::PassageId& passageId, StorySnapshot& snapshot);
    void CommitSets(StorySnapshot& snapshot);
    NodePtr Resolve(StorySnapshot& snapshot);
    void ProcessNode(const NodePtr& node, StorySnapshot& snapshot);

    template <class T>
    auto ReadVariable(const Values::Variable& variable, const ExpressionPtr& pending,
                      const StorySnapshot& snapshot) const;
    void StoreTextsOf(const INode& node, StorySnapshot& snapshot) const;
    void StoreTextsOf(const IExpression* value, StorySnapshot& snapshot) const;
    void StoreTexts(const NodeId& key, std::string_view ownText, StorySnapshot& snapshot) const;
    /// How many bytes variables may add to a text.
    struct Room {
        std::size_t Bytes;
        std::size_t Taken = 0;
        /// A variable did not fit, and the text ends with what fitted of it.
        bool IsExceeded = false;
    };
    /// Fills in the variables, within the room, and drops the backslashes.
    std::string PopulateText(std::string_view text, std::string_view localeId, const StorySnapshot& snapshot,
                             Room& room) const;

    Base::Logger<StoryEngine> _logger;
    StoryPtr _story;
    StorySnapshot _currentSnapshot;
    /// The locales that lookups have lacked since the current snapshot entered its passage, each logged once there:
    /// every line of a passage asks for the same locale.
    mutable std::vector<std::string> _missingLocales;
};

} // namespace Corvantis::Story
