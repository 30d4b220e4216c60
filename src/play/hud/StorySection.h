#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Node.h"
#include "engine/tween/Motion.h"
#include "story/Nodes.h"

#include <array>
#include <optional>
#include <vector>

namespace Corvantis::Common {
struct LocaleId;
struct LocalizationData;
} // namespace Corvantis::Common

namespace Corvantis::Story {
class StoryEngine;
}

namespace Engine {
class LayoutGroup;
class MessageBus;
class TapArea;
class Text;
class Typewriter;
} // namespace Engine

namespace Game {

class ChoiceButton;

/// The panel in which a passage is told: who speaks, the text as it is typed, and the choices.
/// Once its token is cancelled an operation ends as cancelled and writes nothing more; a motion that it began runs out.
class StorySection final : public Engine::Component {
public:
    static constexpr std::size_t MaxChoices = 5;

    struct Parts {
        /// The name plate.
        Engine::Node& Speaker;
        Engine::Text& SpeakerText;
        Engine::Typewriter& SpeakerTextEffect;
        /// A tap on it skips the typing for the rest of the passage.
        Engine::TapArea& Background;
        Engine::Text& CurrentText;
        Engine::Typewriter& CurrentTextEffect;
        Engine::Template<ChoiceButton> ChoiceButtonPrefab;
        Engine::Node& ChoiceButtonParent;
        Engine::LayoutGroup& MainLayoutGroup;
        Engine::LayoutGroup& SpeakerLayoutGroup;
    };

    explicit StorySection(Parts parts) : _parts(std::move(parts)) {}

    void Construct(Corvantis::Story::StoryEngine& storyEngine, Engine::MessageBus& bus,
                   Corvantis::Common::LocalizationData& localizationData);

    Engine::Observable<Corvantis::Story::Nodes::Link> ClickedCommand() const;

    Engine::Task<> Clear(Engine::CancellationToken token = {});
    Engine::Task<> Speaker(Corvantis::Story::Nodes::Speaker speaker, Engine::CancellationToken token = {});
    /// The most characters that the panel shows of one passage: more than anyone would scroll through on a phone, and
    /// little enough that laying them out costs a few MB.
    static constexpr std::size_t LongestText = 100'000;

    /// Appends the text, and ends when it has been typed. Past LongestText the rest is left out with a warning.
    Engine::Task<> Text(Corvantis::Story::Nodes::Text text, Engine::CancellationToken token = {});
    /// Makes room for a choice, which ShowLinks then shows. Those past MaxChoices are left out, and ShowLinks logs one
    /// error for all of them.
    Engine::Task<> Link(Corvantis::Story::Nodes::Link link, Engine::CancellationToken token = {});
    Engine::Task<> ShowLinks(Engine::CancellationToken token = {});

    Engine::Task<> Show(bool animate, Engine::CancellationToken token = {});
    Engine::Task<> Hide(bool animate, Engine::CancellationToken token = {});

    /// Rewrites all that is shown, without typing it again.
    void UpdateText(const Corvantis::Common::LocaleId& localeId);
    /// Cuts short the fading of the text that Clear began.
    void ResetCancellation() { _cancellation.Renew(); }

    /// Moves the height, or else the width, of the group's node to what its content asks for.
    static Engine::Task<> UpdateGroupSize(Engine::LayoutGroup& layoutGroup, bool calculateHeight);

private:
    static Engine::Task<> ResizeToContent(Engine::Node* node, bool calculateHeight);
    Engine::Motion FadeOutText() const;
    void SkipTyping();
    Engine::Task<> UntilTyped(const Engine::Typewriter& typewriter, const Engine::CancellationToken& token) const;

    std::string TextOf(const Corvantis::Story::INode& node, const Corvantis::Common::LocaleId& localeId) const;
    std::string Shown(std::string text);

    Parts _parts;
    std::array<ChoiceButton*, MaxChoices> _choiceButtons{};
    bool _hidden = false;
    Engine::CancellationTokenSource _cancellation;
    Engine::MotionHandle _rectMotion;

    bool _skip = false;
    bool _cut = false;
    std::optional<Corvantis::Story::Nodes::Speaker> _speaker;
    std::vector<Corvantis::Story::Nodes::Text> _texts;
    std::vector<Corvantis::Story::Nodes::Link> _links;
    std::size_t _leftOut = 0;
    std::string _firstLeftOut;

    const Corvantis::Story::StoryEngine* _storyEngine = nullptr;
    const Corvantis::Common::LocalizationData* _localizationData = nullptr;
};

} // namespace Game
