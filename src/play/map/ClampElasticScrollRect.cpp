/*
 * After each frame's update, pulls the scroll position back within the permitted overshoot and
 * stops the motion on an axis that went beyond it.
 */
#include "play/map/ClampElasticScrollRect.h"

#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Game {

using namespace Engine;

void ClampElasticScrollRect::OnLateUpdate() {
    const Insets limits = HardStick ? Insets{} : _offsetLimits;
    const Vec2 before{limits.Left, limits.Bottom};
    const Vec2 after{limits.Right, limits.Top};
    const Vec2 hidden = _scrollRect.ContentBounds().Size() - _scrollRect.ViewportBounds().Size();

    Vec2 position = _scrollRect.NormalizedPosition();
    Vec2 velocity = HardStick ? Vec2(0) : _scrollRect.Velocity();
    for (const int axis : {0, 1}) {
        // Nothing is hidden on this axis, and the divisions below need a positive size.
        if (hidden[axis] <= 0) continue;
        // Normalized positions run from 0 to 1 over the hidden part: with 200 units hidden and a
        // left limit of 50, the lowest is -50 / 200 = -0.25.
        const float limited = std::clamp(position[axis], -before[axis] / hidden[axis], 1 + after[axis] / hidden[axis]);
        if (std::exchange(position[axis], limited) != limited) velocity[axis] = 0;
    }
    _scrollRect.SetNormalizedPosition(position);
    _scrollRect.SetVelocity(velocity);
}

} // namespace Game
