#pragma once

#include "engine/draw/Sprite.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Button.h"
#include "minigames/host/IStoryChoiceSource.h"
#include "minigames/host/MiniBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class IRandom;
class LocalizedText;
class Text;
class Typewriter;
} // namespace Engine

namespace Game {

/// A phone that shows a draft with its options, and then the published post with the reactions to it.
class TweetGameView final : public MiniBase, public IStoryChoiceSource {
public:
    using Link = Corvantis::Story::Nodes::Link;
    using Labeller = std::function<std::string(const Link&)>;

    struct Parts {
        Engine::CanvasGroup& CanvasGroup;
        /// A tap on it finishes the typing.
        Engine::TapArea& BackgroundPhone;
        Engine::Text& Description;
        Engine::Typewriter& DescriptionWriter;

        Engine::Node& TweetButtonsBar;
        /// The first text under the button is its label.
        Engine::Template<Engine::Button> TweetButtonPrefab;
        Engine::Seconds AnimationTweetBarInDuration;
        Engine::Seconds AnimationTweetBarOutDuration;

        Engine::CanvasGroup& ReactionPanel;
        Engine::Text& CommentText;
        Engine::Text& LikesText;
        Engine::Text& RepostText;

        Engine::CanvasGroup& ResultBar;
        Engine::Button& ResultButton;
        Engine::Image& ResultImage;
        Engine::LocalizedText& ResultLocalizeText;
        Engine::Sprite ResultGoodSprite;
        Engine::Sprite ResultBadSprite;
        /// How long the reaction panel takes to fade in.
        Engine::Seconds AnimationResultButtonInDuration;
    };

    explicit TweetGameView(Parts parts);

    void Construct(Engine::IRandom& random) { _random = &random; }

    void Init(MiniService& miniService, Corvantis::Story::StoryEngine& storyEngine,
              INavigationService& navigationService, const MiniGameProperties& properties) override;
    Engine::Task<MiniGameResult> PlayAsync(Engine::CancellationToken token) override;
    Engine::Observable<Link> ChoiceCommand() const override { return _choiceCommand; }

    /// Each ends when its buttons have begun to take taps.
    Engine::Task<> ShowTweetAsync(std::string prompt, std::vector<Link> links, Labeller labelFor,
                                  Engine::CancellationToken token);
    Engine::Task<> ShowResultAsync(std::string post, bool positive, Link continuation, Engine::CancellationToken token);

    bool IsContinuation(const Link& link) const { return _continuation && _continuation->Id == link.Id; }

private:
    void OnCreated() override;

    Engine::Task<> AnimateButtonsAsync(bool show, Engine::Seconds duration, Engine::CancellationToken token);
    Engine::Task<> FadeInAsync(Engine::CanvasGroup& group, Engine::Seconds duration, Engine::CancellationToken token);
    Engine::Task<> CountReactionsAsync(bool positive, Engine::CancellationToken token);
    void AddButton(const Link& link, std::string label);
    void SetButtonsClickable(bool clickable);
    void ReleaseButtons();
    void SetupResultButton(bool positive);
    void ClearResult();

    Parts _parts;
    Engine::IRandom* _random = nullptr;
    Engine::ReactiveCommand<Link> _choiceCommand;
    Engine::Pool<Engine::Button> _tweetButtonPool;
    std::vector<Engine::Button*> _tweetButtons;
    Base::SubscriptionGroup _buttonSubscriptions;
    /// Set only while a result is fully shown.
    std::optional<Link> _continuation;
};

} // namespace Game
