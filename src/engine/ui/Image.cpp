/*
 * Fits a picture to its node by shrinking either the area drawn to or the part of the picture
 * shown.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Brush.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// The largest part of the bounds that has the aspect of `shape`.
Rect Inscribed(Vec2 shape, const Rect& bounds, Vec2 alignment) {
    const Vec2 size = shape * std::min(bounds.Width() / shape.x, bounds.Height() / shape.y);
    return Rect::FromSize(bounds.Min + (bounds.Size() - size) * alignment, size);
}

} // namespace

void Image::OnDraw(const Brush& brush) const {
    Rect area = brush.Area();
    if (!_picture || IsBlank() || area.IsEmpty()) return;

    Rect source{{0, 0}, {1, 1}};
    if (_fit == ImageFit::Contain) area = Inscribed(_picture.Size(), area, Owner().Pivot);
    // In fractions of the picture: one of 200 by 100 on an area of 100 by 100 gives a shape of 0.5
    // by 1, so half its width shows.
    if (_fit == ImageFit::Cover) source = Inscribed(area.Size() / _picture.Size(), source, Owner().Pivot);
    // The fill cuts both rectangles alike, so a partial fill crops the picture instead of
    // squeezing it.
    brush.Draw(PictureShape{_picture, Tint(), FilledPart(source), _cornerRadius}, FilledPart(area));
}

} // namespace Engine
