#pragma once

#include "engine/draw/PointerEvent.h"
#include "engine/scene/PointerTarget.h"

#include <optional>
#include <vector>

namespace Engine {

class Scene;

/// Turns a scene's pointer events into presses, taps and drags.
class PointerRouter final {
public:
    /// How far the pointer travels before a target that can be dragged takes it.
    static constexpr float DragThreshold = 24;
    /// Where nothing can be dragged, a press that slips no farther than this is still a tap.
    static constexpr float TapSlack = 90;

    explicit PointerRouter(const Scene& scene) : _scene(scene) {}

    void Handle(const PointerEvent& event);

    /// Who a tap at that point would go to, interactable or not; null for nobody.
    PointerTarget* TapTargetAt(Vec2 point) const;

    /// The component is about to be destroyed.
    void Drop(const Component& component);

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Cancel();
    void Scroll(const PointerEvent& event) const;
    void TryStartDrag(Vec2 travel);
    void EndPress();

    const Scene& _scene;
    std::optional<Vec2> _downAt;
    std::vector<PointerTarget*> _underPress;
    PointerTarget* _pressed = nullptr;
    PointerTarget* _dragged = nullptr;
};

} // namespace Engine
