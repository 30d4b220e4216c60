#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Pool.h"
#include "minigames/host/IStoryChoiceSource.h"
#include "minigames/speech/SpeechButtonView.h"
#include "shell/screens/BaseScreen.h"
#include "story/StoryEngine.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Locales;
class TapArea;
class Typewriter;
} // namespace Engine

namespace Game {

/// Shows a speech as it grows, typing only what each stage adds, with the words that may come next.
class SpeechScreen final : public BaseScreen, public IStoryChoiceSource {
public:
    using Link = Corvantis::Story::Nodes::Link;

    struct Parts {
        ScreenParts Screen;
        Engine::CanvasGroup& CanvasGroup;
        Engine::Text& Text;
        Engine::Typewriter& MainTextWriter;
        Engine::TapArea& TextSkipButton;
        Engine::Node& ButtonsContainer;
        Engine::Template<SpeechButtonView> ChoiceButtonPrefab;
        Engine::Button& ContinueButton;
        Engine::CanvasGroup& ContinueButtonGroup;
    };

    explicit SpeechScreen(Parts parts);

    void Construct(const Corvantis::Story::StoryEngine& storyEngine, const Engine::Locales& locales);

    Engine::Observable<Link> ChoiceCommand() const override { return _choiceCommand; }
    /// From the end of the opening until the close.
    bool IsReady() const { return _isReady; }

    /// The nodes are those that the engine has just produced. An ending with one link gets the continue button.
    Engine::Task<> DrawAsync(std::vector<Corvantis::Story::Nodes::Text> content, std::string localeCode,
                             std::vector<Link> links, bool isEnding, Engine::CancellationToken token);
    /// Lets one link be submitted.
    void EnableChoices() { SetAcceptingChoices(true); }
    bool IsContinuation(const Link& link) const { return _continuation && _continuation->Id == link.Id; }

private:
    void OnOpen() override;
    void OnClose() override;

    Engine::Task<> WriteTextAsync(Engine::CancellationToken token);
    Engine::Task<> ShowChoicesAsync(Engine::CancellationToken token);
    Engine::Task<> ShowContinuationAsync(Engine::CancellationToken token);
    Engine::Task<> FadeInAsync(Engine::CanvasGroup& group, Engine::CancellationToken token);
    void Submit(const Link& link);
    void SetAcceptingChoices(bool accepting);
    void ResetChoices();
    void RefreshLocale(const std::string& localeCode);
    std::string FullText() const;
    std::string LabelFor(const Link& link) const;

    Parts _parts;
    const Corvantis::Story::StoryEngine* _storyEngine = nullptr;
    const Engine::Locales* _locales = nullptr;
    Engine::ReactiveCommand<Link> _choiceCommand;
    Engine::Pool<SpeechButtonView> _buttonPool;
    /// Each stands for the link at the same position.
    std::vector<SpeechButtonView*> _buttons;
    Base::SubscriptionGroup _buttonSubscriptions;
    std::vector<Corvantis::Story::Nodes::Text> _content;
    std::vector<Link> _links;
    std::optional<Link> _continuation;
    std::string _localeCode;
    /// Keeps the stage's texts when the story has moved on. None until the opening's first stage.
    std::optional<Corvantis::Story::StorySnapshot> _snapshot;
    bool _acceptingChoices = false;
    bool _isReady = false;
};

} // namespace Game
