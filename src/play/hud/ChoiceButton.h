#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"
#include "story/Nodes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvantis::Story {
class StoryEngine;
}

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Game {

/// One choice of the story panel. It takes the layout that suits the passage to which its link leads.
class ChoiceButton final : public Engine::Component {
public:
    class StoryLinkCondition {
    public:
        class AnyTag;

        virtual ~StoryLinkCondition() = default;

        /// False for a link that leads nowhere.
        bool Check(const Corvantis::Story::StoryEngine& storyEngine, const Corvantis::Story::Nodes::Link& link) const;

    private:
        virtual bool CheckInternal(const Corvantis::Story::StoryEngine& storyEngine,
                                   const Corvantis::Story::Nodes::Link& link,
                                   const Corvantis::Story::Nodes::Passage& passage) const = 0;
    };

    struct ConditionLayout {
        std::shared_ptr<const StoryLinkCondition> Condition;
        /// Null stands for the default layout.
        Engine::Node* Layout = nullptr;
    };

    /// Every layout holds a text.
    struct Parts {
        /// Its node has a canvas group.
        Engine::Button& SelectButton;
        /// The first whose condition passes is used.
        std::vector<ConditionLayout> Views;
        /// The button never deactivates it.
        Engine::Node& DefaultLayout;
    };

    explicit ChoiceButton(Parts parts);

    void Initialize(const Corvantis::Story::StoryEngine& storyEngine);

    Engine::Observable<Corvantis::Story::Nodes::Link> ClickedCommand() const;
    const std::optional<Corvantis::Story::Nodes::Link>& Link() const { return _link; }

    /// Both make the button take up its room, unseen; the first also chooses its layout.
    void ShowHidden(const Corvantis::Story::Nodes::Link& link);
    void ActivateAndHide(const Corvantis::Story::Nodes::Link& link);
    void SetText(std::string text);

    /// The token ends the wait, not the motion.
    Engine::Task<> Show(Engine::CancellationToken token = {});
    Engine::Task<> Deactivate(Engine::CancellationToken token = {});

private:
    Engine::Node& LayoutFor(const Corvantis::Story::Nodes::Link& link) const;
    void Activate(bool visible);

    Parts _parts;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Text* _text;
    std::optional<Corvantis::Story::Nodes::Link> _link;
    Engine::MotionHandle _scaleMotion;
    const Corvantis::Story::StoryEngine* _storyEngine = nullptr;
};

/// Passes when the passage has one of the tags, letter for letter.
class ChoiceButton::StoryLinkCondition::AnyTag final : public StoryLinkCondition {
public:
    explicit AnyTag(std::vector<std::string> ids) : _ids(std::move(ids)) {}

private:
    bool CheckInternal(const Corvantis::Story::StoryEngine& storyEngine, const Corvantis::Story::Nodes::Link& link,
                       const Corvantis::Story::Nodes::Passage& passage) const override;

    std::vector<std::string> _ids;
};

} // namespace Game
