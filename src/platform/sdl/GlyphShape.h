#pragma once

#include "platform/sdl/Bitmap.h"

#include <vector>

namespace Engine {

/// A glyph rendered once, larger than it is shown. It is kept as running sums of its ink, which give the exact share
/// of ink in any pixel, so it can be drawn at any smaller size and between pixels.
class GlyphShape final {
public:
    /// `pen` is where the glyph starts on its baseline in the bitmap, whose em is `emSize` pixels.
    GlyphShape(const Bitmap& rendered, Pixels pen, int emSize);

    /// Adds the glyph's ink to the opacity of the target's pixels. `emSize` is in those pixels.
    void Stamp(Bitmap& target, Vec2 pen, Vec2 emSize) const;

private:
    /// In ems from the pen, y down.
    Rect Bounds() const;
    /// The ink above and to the left of a point of the rendered glyph.
    float InkBefore(Vec2 point) const;

    float _emSize;
    Pixels _corner{0, 0};
    Pixels _size{0, 0};
    std::vector<float> _sums;
};

} // namespace Engine
