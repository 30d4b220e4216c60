/*
 * Turns a rendered glyph into a table of running sums and draws it from that at other sizes. The
 * constructor finds the box of inked pixels and fills the table; Stamp takes differences of
 * InkBefore to get the ink under each target pixel. A glyph without ink leaves the table empty,
 * and Stamp then draws nothing.
 */
#include "platform/sdl/GlyphShape.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

GlyphShape::GlyphShape(const Bitmap& rendered, Pixels pen, int emSize) : _emSize(static_cast<float>(emSize)) {
    Pixels first = rendered.Size();
    Pixels last(-1);
    for (int y = 0; y < rendered.Size().y; ++y) {
        for (int x = 0; x < rendered.Size().x; ++x) {
            if (rendered.At(x, y).A == 0) continue;
            first = glm::min(first, Pixels(x, y));
            last = glm::max(last, Pixels(x, y));
        }
    }
    if (last.x < 0) return;

    _corner = first - pen;
    _size = last - first + 1;
    const int stride = _size.x + 1;
    // The extra first row and column stay 0, for no ink before the edge.
    _sums.resize(static_cast<std::size_t>(stride) * (_size.y + 1));
    for (int y = 0; y < _size.y; ++y) {
        float row = 0;
        for (int x = 0; x < _size.x; ++x) {
            row += rendered.At(first.x + x, first.y + y).A;
            // Alphas 10, 20 above 30, 40 give the sums 10, 30 above 40, 100.
            _sums[(y + 1) * stride + x + 1] = _sums[y * stride + x + 1] + row;
        }
    }
}

Rect GlyphShape::Bounds() const {
    return Rect::FromSize(Vec2(_corner) / _emSize, Vec2(_size) / _emSize);
}

void GlyphShape::Stamp(Bitmap& target, Vec2 pen, Vec2 emSize) const {
    if (_sums.empty()) return;
    const Rect ink{pen + Bounds().Min * emSize, pen + Bounds().Max * emSize};
    const Pixels from = glm::max(Pixels(glm::floor(ink.Min)), 0);
    const Pixels to = glm::min(Pixels(glm::ceil(ink.Max)), target.Size());
    // Rendered pixels per target pixel: an em of 64 drawn at 16 gives 4.
    const Vec2 step = _emSize / emSize;

    for (int y = from.y; y < to.y; ++y) {
        const auto inkOfRowBefore = [&](int x) {
            const Vec2 top = (Vec2(x, y) - ink.Min) * step;
            return InkBefore({top.x, top.y + step.y}) - InkBefore(top);
        };
        float before = inkOfRowBefore(from.x);
        for (int x = from.x; x < to.x; ++x) {
            const float after = inkOfRowBefore(x + 1);
            std::uint8_t& alpha = target.At(x, y).A;
            // Dividing by the area covered makes the sum a mean alpha, added to what other glyphs
            // left there.
            alpha =
                static_cast<std::uint8_t>(std::clamp(alpha + (after - before) / (step.x * step.y) + 0.5f, 0.f, 255.f));
            before = after;
        }
    }
}

float GlyphShape::InkBefore(Vec2 point) const {
    point = glm::clamp(point, Vec2(0), Vec2(_size));
    // A point on the far edge takes the last cell with a fraction of 1, so that index + 1 stays
    // inside the table.
    const Pixels cell = glm::min(Pixels(point), _size - 1);
    const Vec2 within = point - Vec2(cell);
    const auto alongRow = [&](int y) {
        const int index = y * (_size.x + 1) + cell.x;
        return glm::mix(_sums[index], _sums[index + 1], within.x);
    };
    return glm::mix(alongRow(cell.y), alongRow(cell.y + 1), within.y);
}

} // namespace Engine
