/*
 * Checks the story's speech stages and the endings they lead to, and gathers what is wrong as
 * readable messages. Each stage is checked for words and links, each link for its hook and its
 * target, and an ending when a link to it is first met. A search for cycles among the stages comes
 * last. A failed check does not stop the others, so one run reports problems from all of them.
 */
#include "minigames/speech/SpeechStoryValidator.h"

#include "minigames/host/ConventionChecks.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "minigames/speech/SpeechResolver.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Game::SpeechStoryValidator {

using namespace Corvantis::Story;
using namespace SpeechNodeHepler;
using namespace SpeechResolver;

namespace {

// A branch counts if any arm or its else hook sets a variable that is not local, at any depth.
// Wrapping the node in a list lets the common walk start at the branch itself.
bool IsResultBranch(const NodePtr& node) {
    return As<Nodes::Branch>(node) && std::ranges::any_of(Descendants<Nodes::Set>(NodeList{node}),
                                                          [](const Nodes::Set& set) { return !set.Variable.IsLocal; });
}

// The stage tag wins: a passage tagged both "speech" and "tweet" does not count as another game's.
bool IsOfAnotherMiniGame(const Nodes::Passage& passage) {
    return !IsSpeechStage(passage) &&
           (SpeechNodeHepler::HasTag(passage, "tweet") || SpeechNodeHepler::HasTag(passage, "info"));
}

class SpeechCheck final {
public:
    // Both references are kept, so the story and the list must outlive the check.
    SpeechCheck(const Nodes::Story& story, std::vector<std::string>& errors) : _story(story), _errors(errors) {}

    void ValidateStage(const Nodes::Passage& stage) {
        const auto context = fmt::format("Speech passage '{}'", stage.Id.Value);
        if (!HasWords(AllDescendants<Nodes::Text>(stage)))
            _errors.push_back(context + " requires text for the current speech stage.");

        // Links inside hooks and branches are held to the same rules as those of the top level.
        const auto links = AllDescendants<Nodes::Link>(stage);
        if (links.empty()) _errors.push_back(context + " requires at least one choice link.");
        for (const auto& link : links)
            ValidateChoice(fmt::format("{}, choice '{}'", context, link.Value.value_or("")), link);
    }

private:
    void ValidateChoice(const std::string& context, const Nodes::Link& link) {
        // A link without a hook gives an empty range too, and gets the same message.
        if (Descendants<Nodes::Set>(link.Hook).empty())
            _errors.push_back(context + ": a click hook must assign the chosen words or score.");

        // The ending tag is tested before the stage tag, as in SpeechResolver::Build. A passage
        // with both is checked here as an ending, and by Validate as a stage as well.
        if (const auto* target = TargetOf(_story, link); !target)
            _errors.push_back(fmt::format("{} targets unknown passage '{}'.", context, link.PassageId.Value));
        else if (SpeechNodeHepler::HasTag(*target, EndingTag))
            ValidateEnding(*target);
        else if (!IsSpeechStage(*target))
            _errors.push_back(context + " must lead to a [speech] stage or [end] passage.");
    }

    void ValidateEnding(const Nodes::Passage& ending) {
        // Several choices may lead to one ending; only the first has it checked, so its messages
        // are not repeated.
        if (!_validatedEndings.insert(ending.Id).second) return;
        const auto context = fmt::format("Speech ending '{}'", ending.Id.Value);
        if (!HasWords(AllDescendants<Nodes::Text>(ending)))
            _errors.push_back(context + " requires the completed speech text.");
        // Only the ending's top-level nodes are tried, so a result branch inside another hook does
        // not satisfy this rule.
        if (std::ranges::none_of(ending.Body->Body, IsResultBranch))
            _errors.push_back(context + " requires a result branch that assigns a story variable.");

        const auto links = AllDescendants<Nodes::Link>(ending);
        if (links.empty()) _errors.push_back(context + " requires a continuation link.");
        // A continuation only has to exist; its tags are not looked at.
        for (const auto& link : links)
            if (!TargetOf(_story, link))
                _errors.push_back(fmt::format("{} targets unknown continuation '{}'.", context, link.PassageId.Value));
        if (IsShared(ending)) _errors.push_back(context + " is also used by another mini-game.");
    }

    bool IsShared(const Nodes::Passage& ending) const {
        return std::ranges::any_of(*_story.Passages | std::views::values, [&](const Nodes::Passage& other) {
            return IsOfAnotherMiniGame(other) && LinksTo(other, ending.Id);
        });
    }

    const Nodes::Story& _story;
    std::vector<std::string>& _errors;
    std::unordered_set<PassageId> _validatedEndings;
};

} // namespace

std::vector<std::string> Validate(const Nodes::Story& story) {
    std::vector<std::string> errors;
    // One check serves all the stages, so endings already seen are remembered from one stage to
    // the next.
    SpeechCheck check(story, errors);
    for (const auto& [id, passage] : *story.Passages)
        if (IsSpeechStage(passage)) check.ValidateStage(passage);
    for (const auto& id : FindCycles(story, {IsSpeechStage, AllDescendants<Nodes::Link>}))
        errors.push_back(fmt::format("Speech passage '{}' is part of a cycle.", id.Value));
    return errors;
}

} // namespace Game::SpeechStoryValidator
