#pragma once

#include "engine/draw/Color.h"
#include "engine/ui/TapArea.h"

namespace Engine {

struct ButtonLook {
    Color PressedTint{0.85f, 0.85f, 0.85f};
    float PressedScale = 0.97f;
    Color DisabledTint{0.72f, 0.72f, 0.72f};
};

/// A tap area that shows when it is pressed and when it is not interactable, on whatever is drawn on its node and under
/// it. It leaves the node's scale and the graphics' tints to others.
class Button : public TapArea {
public:
    explicit Button(const ButtonLook& look = {}) : _look(look) {}

private:
    void OnEnabled() final;
    void OnUpdate(Seconds deltaTime) final;
    void OnPressChanged(bool pressed) final { _pressed = pressed; }
    void Influence(Traits& traits) const final;
    float DrawnScale() const final;

    ButtonLook _look;
    bool _pressed = false;
    bool _justEnabled = true;
    float _pressedAmount = 0;
    float _disabledAmount = 0;
};

} // namespace Engine
