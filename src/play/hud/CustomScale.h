#pragma once

#include "engine/draw/Geometry.h"
#include "engine/scene/Component.h"

namespace Game {

/// Scales its node by the shape of the screen: `scale.x` at the width-to-height ratio `aspects.x`, `scale.y` at
/// `aspects.y`, and in proportion between them.
class CustomScale final : public Engine::Component {
public:
    CustomScale(Engine::Vec2 scale, Engine::Vec2 aspects) : _scale(scale), _aspects(aspects) {}

private:
    void OnUpdate(Engine::Seconds deltaTime) override;

    Engine::Vec2 _scale;
    Engine::Vec2 _aspects;
};

} // namespace Game
