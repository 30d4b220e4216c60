/*
 * Sets the node's scale on every update from the canvas's width-to-height ratio.
 */
#include "play/hud/CustomScale.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Game {

void CustomScale::OnUpdate(Engine::Seconds) {
    const auto screen = Owner().OwningScene().CanvasSize();
    const float range = _aspects.y - _aspects.x;
    // With aspects 0.5 and 0.75, a ratio of 0.625 gives 0.5, halfway between the scales. Equal
    // aspects would divide by zero, so they give scale.x.
    const float share = range == 0 ? 0 : std::clamp((screen.x / screen.y - _aspects.x) / range, 0.f, 1.f);
    Owner().SetScale(std::lerp(_scale.x, _scale.y, share));
}

} // namespace Game
