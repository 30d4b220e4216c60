#pragma once

#include "story/StoryEngine.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Routing and play compare tags and link texts exactly; the checks of a story's conventions ignore case.
enum class LetterCase { Exact, Ignored };

bool HasTag(const Corvantis::Story::Nodes::Passage& passage, std::string_view tag, LetterCase letterCase);

/// False for a link without a shown text.
bool IsShownAs(const Corvantis::Story::Nodes::Link& link, std::string_view text, LetterCase letterCase);

/// The nodes of one kind that stand directly in a hook, and not in its branches. A missing hook has none.
template <class T>
std::vector<T> TopLevel(const Corvantis::Story::HookPtr& hook) {
    return hook ? Corvantis::Story::OfType<T>(hook->Body) : std::vector<T>();
}

template <class T>
std::vector<T> TopLevel(const Corvantis::Story::Nodes::Passage& passage) {
    return TopLevel<T>(passage.Body);
}

bool IsTopLevel(const Corvantis::Story::HookPtr& hook, const Corvantis::Story::INode& node);
bool HasTopLevelPrice(const Corvantis::Story::HookPtr& hook);

/// The passage's top-level sets of the local variable of that name, in any letter case.
std::vector<Corvantis::Story::Nodes::Set> FieldsNamed(const Corvantis::Story::Nodes::Passage& passage,
                                                      std::string_view name);

/// Null when the link leads nowhere.
const Corvantis::Story::Nodes::Passage* TargetOf(const Corvantis::Story::Nodes::Story& story,
                                                 const Corvantis::Story::Nodes::Link& link);

const Corvantis::Story::Nodes::Passage& CurrentPassage(const Corvantis::Story::StoryEngine& engine);

/// What the player reads, as the engine or else the snapshot has produced it. A link that gives only its target is
/// labelled with that passage's name.
std::string LabelOf(const Corvantis::Story::StoryEngine& engine, const Corvantis::Story::Nodes::Link& link,
                    std::string_view localeId, const Corvantis::Story::StorySnapshot* snapshot = nullptr);
std::string JoinedText(const Corvantis::Story::StoryEngine& engine,
                       const std::vector<Corvantis::Story::Nodes::Text>& texts, std::string_view localeId,
                       const Corvantis::Story::StorySnapshot* snapshot = nullptr);

/// Stores a set's value in a copy of the story's variables, as it comes out: a currency is not kept from going
/// negative.
void ApplySet(const Corvantis::Story::Nodes::Set& set, Corvantis::Story::VariableMap& variables);

} // namespace Game
