#pragma once

#include "engine/draw/DrawList.h"

namespace Engine {

/// Where frames are shown: a window, or a picture in memory.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// In canvas units. It changes with the shape of the window: see Viewport.
    virtual Vec2 CanvasSize() const = 0;

    /// Call it on every frame: the renderer does no work when what it shows is still right.
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace Engine
