#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Pool.h"
#include "minigames/host/IStoryChoiceSource.h"
#include "minigames/host/MiniBase.h"
#include "minigames/order/Order.h"

#include <optional>
#include <string>

namespace Engine {
class Button;
}

namespace Game {

/// A desk onto which one order after another slides. An answer is reported once the order is sealed and has left.
class OrderGameView final : public MiniBase, public IStoryChoiceSource {
public:
    using Link = Corvantis::Story::Nodes::Link;

    struct Parts {
        Engine::Template<Order> OrderPrefab;
        Engine::Node& OrderParent;
        Engine::Vec2 StartOrderAnchoredPosition;
        Engine::Vec2 TargetOrderAnchoredPosition;
        Engine::Vec2 EndOrderAnchoredPosition;
        Engine::Seconds AnimationOrderInDuration;
        Engine::Seconds AnimationOrderOutDuration;

        /// Flies from where it rests to StartSealedPosition, comes down on the order, and flies back.
        Engine::Image& SealImage;
        Engine::Sprite SealApproveSprite;
        Engine::Sprite SealDeclineSprite;
        Engine::Node& StartSealedPosition;
        Engine::Seconds AnimationSealedPositionInDuration;
        Engine::Seconds AnimationSealInDuration;
        Engine::Seconds AnimationSealOutDuration;

        Engine::Node& ButtonsBar;
        Engine::Button& ApproveButton;
        Engine::Button& DeclineButton;
        Engine::Vec2 StartButtonsAnchoredPosition;
        Engine::Vec2 TargetButtonsAnchoredPosition;
        Engine::Seconds AnimationButtonsInDuration;
        Engine::Seconds AnimationButtonsOutDuration;
    };

    struct Content {
        std::string Title;
        std::string Description;
        std::string Footer;
        Link ApproveLink;
        Link DeclineLink;
        bool IsLastOrder = false;
    };

    explicit OrderGameView(Parts parts);

    void Hide() override;
    void Init(MiniService& miniService, Corvantis::Story::StoryEngine& storyEngine,
              INavigationService& navigationService, const MiniGameProperties& properties) override;
    Engine::Task<MiniGameResult> PlayAsync(Engine::CancellationToken token) override;
    Engine::Observable<Link> ChoiceCommand() const override { return _choiceCommand; }

    /// Ends when the buttons are in place. They take no answer before EnableChoices.
    Engine::Task<> DrawAsync(Content content, Engine::CancellationToken token);
    void EnableChoices() { SetButtons(true); }
    /// Whether the link answers the last order of its chain.
    bool IsFinalChoice(const Link& link) const;

private:
    void OnCreated() override;

    Engine::Task<> SelectAsync(std::optional<Link> link, bool approve);
    Engine::Task<> StampAsync(Engine::Sprite seal, Engine::CancellationToken token);
    Engine::Task<> MoveAsync(Engine::Node& node, Engine::Vec2 to, Engine::Seconds duration,
                             Engine::CancellationToken token);
    Engine::Task<> MoveSealAsync(Engine::Vec2 to, Engine::Seconds duration, Engine::CancellationToken token);
    void SetButtons(bool enabled);
    void ReleaseOrder();

    Parts _parts;
    Engine::ReactiveCommand<Link> _choiceCommand;
    Engine::Pool<Order> _orderPool;
    Order* _currentOrder = nullptr;
    std::optional<Link> _approveLink;
    std::optional<Link> _declineLink;
    /// Cancelled when the view is hidden or initialized again.
    Engine::CancellationTokenSource _sessionCts;
    bool _acceptingChoices = false;
    bool _isLastOrder = false;
    Engine::Vec2 _sealRestLocalPosition;
};

} // namespace Game
