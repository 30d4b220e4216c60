#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Traits.h"

namespace Engine {

PanelShape Tinted(PanelShape panel, const Color& tint);

/// Adds one node's shapes to a frame, placed, faded, tinted and clipped as the node is.
class Brush final {
public:
    using Shape = decltype(DrawCommand::Shape);

    Brush(DrawList& frame, Rect area, Transform toCanvas, Traits traits, std::optional<Rect> clip)
        : _frame(frame), _area(area), _toCanvas(toCanvas), _traits(traits), _clip(clip) {}

    /// The node's rectangle, in its own space.
    const Rect& Area() const { return _area; }

    /// `toNode` takes the shape's area into the node's space.
    void Draw(Shape shape, const Rect& area, const Transform& toNode = {}) const;

private:
    DrawList& _frame;
    Rect _area;
    Transform _toCanvas;
    Traits _traits;
    std::optional<Rect> _clip;
};

} // namespace Engine
