#pragma once

#include "base/Signal.h"
#include "engine/draw/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <cstddef>
#include <string>

namespace Engine {

/// Text, wrapped and aligned in its node's rectangle. The tint is its colour. A style with a MinSize shrinks to fit.
class Text final : public Graphic {
public:
    Text(const TextStyle& style, const Color& color, std::string content = {})
        : Graphic(color), _style(style), _content(std::move(content)) {}

    /// With its markup.
    const std::string& Content() const { return _content; }
    void SetContent(std::string content);
    /// Emits when the content has become a different one.
    const Base::Signal<>& ContentChanged() const { return _contentChanged; }

    const TextStyle& Style() const { return _style; }

    /// Hides the characters from that index on. They keep their room, so lines do not wrap anew.
    void SetVisibleCharacters(std::size_t count) { _visibleCharacters = count; }
    std::size_t VisibleCharacters() const { return std::min(_visibleCharacters, Layout().CharacterCount()); }

    /// As it is drawn in the node's present rectangle. Valid until the content or the rectangle changes.
    const TextLayout& Layout() const;

private:
    struct CachedLayout {
        Vec2 Box{0, 0};
        SharedTextLayout Layout;
    };

    std::optional<float> MeasureWidth() const override;
    std::optional<float> MeasureHeight(float width) const override;
    void OnDraw(const Brush& brush) const override;

    const SharedTextLayout& DrawnLayout(Vec2 size) const;
    const SharedTextLayout& LayOut(CachedLayout& cache, Vec2 box) const;

    TextStyle _style;
    std::string _content;
    std::size_t _visibleCharacters = TextShape::AllCharacters;
    Base::Signal<> _contentChanged;
    mutable CachedLayout _unwrapped;
    mutable CachedLayout _measured;
    mutable CachedLayout _drawn;
};

} // namespace Engine
