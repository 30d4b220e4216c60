#pragma once

#include "engine/scene/Component.h"
#include "play/wallet/Currency.h"

namespace Engine {
class Text;
}

namespace Game {

class PlayerViewModel;

/// Shows what the player has of one currency.
class ResourceView final : public Engine::Component {
public:
    using ResourceType = Currency;

    struct Parts {
        ResourceType Resource;
        Engine::Text& ResourceText;
        /// A mark that is shown only on a counter that is clickable. A tap has no effect either way.
        Engine::Node* ClickSign = nullptr;
        bool Clickable = false;
    };

    explicit ResourceView(const Parts& parts) : _parts(parts) {}

    void Construct(const PlayerViewModel& viewModel) { _viewModel = &viewModel; }

private:
    void OnEnabled() override;
    void OnDisabled() override { _following.Release(); }

    Parts _parts;
    const PlayerViewModel* _viewModel = nullptr;
    Base::Subscription _following;
};

} // namespace Game
