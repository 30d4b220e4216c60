/*
 * Eases two amounts between 0 and 1, pressed and disabled, on each update; the tint and the drawn
 * scale are then mixed from them.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Traits.h"
#include "engine/ui/Glide.h"

#include <cmath>

namespace Engine {
namespace {

constexpr Seconds LookLag = 35ms;
constexpr float LookTolerance = 0.02f;

} // namespace

void Button::OnEnabled() {
    _pressedAmount = 0;
    _justEnabled = true;
}

void Button::OnUpdate(Seconds deltaTime) {
    const bool accepts = AcceptsTaps();
    const float disabled = accepts ? 0 : 1;
    // On the first update after enabling, the amount starts at its end, so a button enabled while
    // it does not accept taps shows the disabled tint without a fade.
    if (std::exchange(_justEnabled, false)) _disabledAmount = disabled;
    _disabledAmount = Approach(_disabledAmount, disabled, LookLag, deltaTime, LookTolerance);
    _pressedAmount = Approach(_pressedAmount, _pressed && accepts ? 1 : 0, LookLag, deltaTime, LookTolerance);
}

void Button::Influence(Traits& traits) const {
    traits.Tint = traits.Tint * Lerp(Colors::White, _look.PressedTint, _pressedAmount) *
                  Lerp(Colors::White, _look.DisabledTint, _disabledAmount);
}

float Button::DrawnScale() const {
    return std::lerp(1.f, _look.PressedScale, _pressedAmount);
}

} // namespace Engine
