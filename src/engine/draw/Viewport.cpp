/*
 * Fits the reference canvas into a window at one scale, then stretches the canvas into the room
 * left over.
 */
#include "engine/draw/Viewport.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// A 1920x1080 window gives 0.5625 pixels per unit, and the width of 3413 units is cut to 1440.
Viewport::Viewport(Vec2 windowSize)
    : _windowSize(glm::max(windowSize, 1.f)),
      _pixelsPerUnit(std::min(_windowSize.x / ReferenceSize.x, _windowSize.y / ReferenceSize.y)),
      _canvasSize(std::clamp(_windowSize.x / _pixelsPerUnit, ReferenceSize.x, WidestCanvas),
                  std::max(_windowSize.y / _pixelsPerUnit, ReferenceSize.y)) {}

Transform Viewport::ToWindow() const {
    const float margin = std::round((_windowSize.x - _canvasSize.x * _pixelsPerUnit) / 2);
    return Transform::From({margin, _windowSize.y}, 0, {_pixelsPerUnit, -_pixelsPerUnit});
}

} // namespace Engine
