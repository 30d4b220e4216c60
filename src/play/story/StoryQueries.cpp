/*
 * Stateless questions about a parsed story and the engine's place in it, shared by the code that
 * prices, saves and checks. They read their arguments and keep nothing; the exception is the
 * helper that applies a set, which writes to the variables it is given.
 */
#include "play/story/StoryQueries.h"

#include "base/Unicode.h"
#include "story/Commands.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;

namespace {

bool AreEqual(std::string_view left, std::string_view right, LetterCase letterCase) {
    return letterCase == LetterCase::Exact ? left == right : Base::EqualsIgnoreCase(left, right);
}

} // namespace

bool HasTag(const Nodes::Passage& passage, std::string_view tag, LetterCase letterCase) {
    return std::ranges::any_of(passage.Tags, [&](const std::string& own) { return AreEqual(own, tag, letterCase); });
}

bool IsShownAs(const Nodes::Link& link, std::string_view text, LetterCase letterCase) {
    return link.Value && AreEqual(*link.Value, text, letterCase);
}

bool IsTopLevel(const HookPtr& hook, const INode& node) {
    // Matched by id and not by address, so a copy of a node, such as the typed list of top-level
    // nodes holds, is still found.
    return hook && std::ranges::find(hook->Body, node.Id, &INode::Id) != hook->Body.end();
}

bool HasTopLevelPrice(const HookPtr& hook) {
    return !TopLevel<Commands::Price>(hook).empty();
}

std::vector<Nodes::Set> FieldsNamed(const Nodes::Passage& passage, std::string_view name) {
    auto sets = TopLevel<Nodes::Set>(passage);
    // Several sets of the same name all stay, in the order of the passage.
    std::erase_if(sets, [&](const Nodes::Set& set) { return !Base::EqualsIgnoreCase(set.Variable.Name, name); });
    return sets;
}

// The result points into the story and must not outlive it.
const Nodes::Passage* TargetOf(const Nodes::Story& story, const Nodes::Link& link) {
    return story.Passages->Find(link.PassageId);
}

const Nodes::Passage& CurrentPassage(const StoryEngine& engine) {
    return engine.Story().Passages->At(engine.PassageId());
}

std::string LabelOf(const StoryEngine& engine, const Nodes::Link& link, std::string_view localeId,
                    const StorySnapshot* snapshot) {
    return link.Value ? engine.LocalizedTextFor(link, localeId, snapshot) : link.PassageId.Value;
}

std::string JoinedText(const StoryEngine& engine, const std::vector<Nodes::Text>& texts, std::string_view localeId,
                       const StorySnapshot* snapshot) {
    std::string joined;
    for (const auto& text : texts) joined += engine.LocalizedTextFor(text, localeId, snapshot);
    return joined;
}

void ApplySet(const Nodes::Set& set, VariableMap& variables) {
    // The value is evaluated against the variables as they are before the store: with x at 4,
    // setting x to x + 1 stores 5. Sets must therefore be applied in story order.
    variables.Set(set.Variable, Evaluate<IValue>(set.Value, variables));
}

} // namespace Game
