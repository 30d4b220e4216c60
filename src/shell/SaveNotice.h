#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MessageBus;
}

namespace Game {

/// Tells the player, over whatever is on screen and without stopping play, while their progress cannot be saved:
/// from a write that fails until one succeeds.
class SaveNotice final : public Engine::Component {
public:
    explicit SaveNotice(Engine::Node& banner) : _banner(banner) {}

    void Construct(Engine::MessageBus& bus);

private:
    Engine::Node& _banner;
};

} // namespace Game
