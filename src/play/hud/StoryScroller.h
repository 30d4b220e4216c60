#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
class Typewriter;
} // namespace Engine

namespace Game {

/// For a story panel that outgrows the screen: keeps the typing in view, and then the choices.
class StoryScroller final : public Engine::Component {
public:
    struct Parts {
        /// Its content holds the panel.
        Engine::ScrollView& Scroll;
        const Engine::Node& Panel;
        const Engine::Typewriter& Typing;
        /// What stands above the panel.
        float Headroom = 0;
    };

    explicit StoryScroller(const Parts& parts) : _parts(parts) {}

private:
    void OnUpdate(Engine::Seconds deltaTime) override;
    void FollowTyping(float contentHeight) const;

    Parts _parts;
    bool _wasTyping = false;
};

} // namespace Game
