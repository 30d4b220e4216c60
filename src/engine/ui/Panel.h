#pragma once

#include "engine/draw/DrawList.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A filled rectangle, perhaps rounded, bordered and shadowed. The tint multiplies the shape's own colours.
class Panel final : public FillableGraphic {
public:
    explicit Panel(const PanelShape& shape) : FillableGraphic(Colors::White), _shape(shape) {}
    explicit Panel(const Color& fill, float cornerRadius = 0)
        : Panel(PanelShape{.Fill = fill, .CornerRadius = cornerRadius}) {}

private:
    void OnDraw(const Brush& brush) const override;

    PanelShape _shape;
};

} // namespace Engine
