/*
 * Lays the text out on demand and keeps the results in three caches, for the width, the height and
 * the drawing. They ask for different boxes and would keep evicting each other from a single one.
 * New content empties all three.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Brush.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Engine {

void Text::SetContent(std::string content) {
    if (content == _content) return;
    _content = std::move(content);
    // Cleared before the signal, as the caches are keyed by box alone and a subscriber that asks
    // for the layout would get the old text.
    _unwrapped = _measured = _drawn = {};
    _contentChanged.Emit();
}

const TextLayout& Text::Layout() const {
    return *DrawnLayout(Owner().Size());
}

std::optional<float> Text::MeasureWidth() const {
    // Rounded up because LayOut rounds to the nearest unit: a width of 80.3 would become a box of
    // 80 and wrap the line, whereas 81 holds it.
    return std::ceil(LayOut(_unwrapped, {TextLayout::Unbounded, TextLayout::Unbounded})->Size().x);
}

std::optional<float> Text::MeasureHeight(float width) const {
    return std::ceil(LayOut(_measured, {width, TextLayout::Unbounded})->Size().y);
}

void Text::OnDraw(const Brush& brush) const {
    if (_content.empty() || Alpha() <= 0 || _visibleCharacters == 0) return;
    brush.Draw(TextShape{DrawnLayout(brush.Area().Size()), Tint(), _visibleCharacters}, brush.Area());
}

const SharedTextLayout& Text::DrawnLayout(Vec2 size) const {
    if (_style.MinSize > 0) return LayOut(_drawn, size);
    // Without shrinking the height has no say, so a change of height alone costs no new layout.
    return LayOut(_drawn, {size.x, TextLayout::Unbounded});
}

const SharedTextLayout& Text::LayOut(CachedLayout& cache, Vec2 box) const {
    // Whole units, so that the rounding errors of a moving rectangle neither wrap a line nor cost a new layout.
    box = {std::round(box.x), std::round(box.y)};
    if (!cache.Layout || cache.Box != box) {
        cache = {box, std::make_shared<const TextLayout>(Owner().OwningScene().Fonts(), _content, _style, box)};
    }
    return cache.Layout;
}

} // namespace Engine
