#pragma once

#include "engine/draw/Geometry.h"

namespace Engine {

/// How the canvas lies in a window. It is 1080x1920 at 9:16, grows taller in a taller window and wider up to 3:4,
/// and stands upright in the middle of a window that is wider still.
class Viewport final {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};
    static constexpr float WidestCanvas = 1440;

    explicit Viewport(Vec2 windowSize);

    Vec2 CanvasSize() const { return _canvasSize; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// From canvas units to the window's pixels, which count from the upper left corner, y down.
    Transform ToWindow() const;
    Vec2 ToCanvas(Vec2 windowPoint) const { return ToWindow().Inverse().Apply(windowPoint); }

    bool operator==(const Viewport&) const = default;

private:
    Vec2 _windowSize;
    float _pixelsPerUnit;
    Vec2 _canvasSize;
};

} // namespace Engine
