#pragma once

#include "engine/draw/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component whose node's rectangle catches the pointer. Nothing else does: pictures and texts let it through.
/// What the top target does not handle is offered to the targets on its ancestors, never to those merely behind it.
class PointerTarget : public Component {
protected:
    friend class PointerRouter;

    virtual bool HandlesTaps() const { return false; }
    /// A press ends when the pointer is lifted, leaves the node or starts a drag.
    virtual void OnPressChanged(bool /*pressed*/) {}
    virtual void OnTap() {}

    virtual bool HandlesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragStarted() {}
    /// How far the pointer has come since it went down, in the node's own units.
    virtual void OnDragged(Vec2 /*travel*/) {}
    virtual void OnDragEnded() {}

    /// Returns whether the wheel was of use.
    virtual bool OnWheel(Vec2 /*scroll*/) { return false; }
};

} // namespace Engine
