#pragma once

#include "engine/draw/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
}

namespace Game {

/// Limits how far a scroll view's content can be pulled past each edge. An axis on which it fits is left alone.
class ClampElasticScrollRect final : public Engine::Component {
public:
    ClampElasticScrollRect(Engine::ScrollView& scrollRect, const Engine::Insets& offsetLimits)
        : _scrollRect(scrollRect), _offsetLimits(offsetLimits) {}

    Engine::ScrollView& ScrollRect() const { return _scrollRect; }

    /// While set, the content neither passes an edge nor coasts.
    bool HardStick = false;

private:
    void OnLateUpdate() override;

    Engine::ScrollView& _scrollRect;
    Engine::Insets _offsetLimits;
};

} // namespace Game
