#include "story/StorySnapshot.h"

namespace Corvantis::Story {

StorySnapshot::StorySnapshot(Abstraction::PassageId passage, VariableMap variables)
    : PassageId(std::move(passage)), Variables(std::move(variables)) {}

void StorySnapshot::Clear() {
    NodesCountBeforeChoice = 0;
    PassageEnumerator.Clear();
    SelectedLink.reset();
    Nodes.clear();
    Localization.ForEach([](const std::string&, TextMap& texts) { texts.Clear(); });
    Variables.RemoveKeysIf([](const Values::Variable& variable) { return variable.IsLocal; });
}

} // namespace Corvantis::Story
