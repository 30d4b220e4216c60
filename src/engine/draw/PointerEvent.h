#pragma once

#include "engine/draw/Geometry.h"

namespace Engine {

/// Cancel ends a press without a tap, as when the window loses the focus.
enum class PointerAction { Down, Move, Up, Cancel, Wheel };

/// What the mouse or the first finger did. A mouse also moves while it is not pressed.
struct PointerEvent {
    PointerAction Action = PointerAction::Move;
    /// In canvas units; it may lie outside the canvas.
    Vec2 Position{0, 0};
    /// For Wheel, in canvas units: y is positive when the wheel turns away from the user, to show what lies above,
    /// and x to show what lies to the right.
    Vec2 Scroll{0, 0};

    bool operator==(const PointerEvent&) const = default;
};

} // namespace Engine
