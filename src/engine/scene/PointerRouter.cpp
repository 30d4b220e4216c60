/*
 * Follows one pointer from down to up and decides whether it makes a tap or a drag. Press records
 * the targets under the pointer, Move may hand the gesture to one that drags, and Release ends it
 * and sends the tap if the press survived. Cancel resets all of this state, and Press and Release
 * go through it too.
 */
#include "engine/scene/PointerRouter.h"

#include "engine/scene/Scene.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {
namespace {

bool Answers(const PointerTarget& target) {
    return target.IsRunning() && target.Owner().EffectiveTraits().Interactable;
}

} // namespace

void PointerRouter::Handle(const PointerEvent& event) {
    switch (event.Action) {
    case PointerAction::Down: return Press(event.Position);
    case PointerAction::Move: return Move(event.Position);
    case PointerAction::Up: return Release(event.Position);
    case PointerAction::Cancel: return Cancel();
    case PointerAction::Wheel: return Scroll(event);
    }
}

PointerTarget* PointerRouter::TapTargetAt(Vec2 point) const {
    const auto targets = _scene.TargetsAt(point);
    const auto target = std::ranges::find_if(targets, &PointerTarget::HandlesTaps);
    return target == targets.end() ? nullptr : *target;
}

void PointerRouter::Drop(const Component& component) {
    std::erase(_underPress, &component);
    if (_pressed == &component) _pressed = nullptr;
    if (_dragged == &component) _dragged = nullptr;
}

void PointerRouter::Press(Vec2 point) {
    // Ends a gesture whose up never came, so that its target still hears that the press or drag is
    // over.
    Cancel();
    _downAt = point;
    _underPress = _scene.TargetsAt(point);
    _pressed = TapTargetAt(point);
    if (_pressed) _pressed->OnPressChanged(true);
}

void PointerRouter::Move(Vec2 point) {
    if (!_downAt) return;
    const Vec2 travel = point - *_downAt;
    // Travel is measured from the down point, not from the last move. After 30 units a drag is
    // tried; if nobody takes it, the press lasts until 90 units or until the tap target under the
    // pointer changes. Once ended, it does not come back when the pointer returns.
    if (!_dragged && glm::length(travel) > DragThreshold) TryStartDrag(travel);
    if (_dragged || glm::length(travel) > TapSlack || TapTargetAt(point) != _pressed) EndPress();
    if (_dragged && _dragged->IsRunning()) {
        const Transform toWorld = _dragged->Owner().ToWorld();
        // The inverse turns canvas travel into the node's own units: at double scale, 100 becomes
        // 50. It needs a determinant other than zero.
        if (toWorld.Determinant() != 0) _dragged->OnDragged(toWorld.Inverse().ApplyToDirection(travel));
    }
}

void PointerRouter::Release(Vec2 point) {
    Move(point);
    // Remembered before Cancel clears it. The target thus hears that its press has ended before it
    // hears of the tap, and OnTap runs with the router already reset.
    auto* const tapped = _pressed;
    Cancel();
    if (tapped && Answers(*tapped)) tapped->OnTap();
}

void PointerRouter::Cancel() {
    _downAt.reset();
    _underPress.clear();
    EndPress();
    // The field is emptied before the hook runs, so a nested Cancel does not end the same drag
    // twice.
    if (auto* const dragged = std::exchange(_dragged, nullptr)) dragged->OnDragEnded();
}

void PointerRouter::Scroll(const PointerEvent& event) const {
    for (auto* target : _scene.TargetsAt(event.Position)) {
        if (Answers(*target) && target->OnWheel(event.Scroll)) return;
    }
}

void PointerRouter::TryStartDrag(Vec2 travel) {
    const auto taker = std::ranges::find_if(
        _underPress, [travel](const PointerTarget* target) { return Answers(*target) && target->HandlesDrag(travel); });
    if (taker == _underPress.end()) return;
    _dragged = *taker;
    _dragged->OnDragStarted();
}

void PointerRouter::EndPress() {
    if (auto* const pressed = std::exchange(_pressed, nullptr)) pressed->OnPressChanged(false);
}

} // namespace Engine
