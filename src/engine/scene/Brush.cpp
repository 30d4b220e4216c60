/*
 * Works a node's traits into each shape by the overload of Apply for its type, then appends it to
 * the frame; opacity and clip travel beside the shape.
 */
#include "engine/scene/Brush.h"

namespace Engine {
namespace {

void Apply(const Traits& traits, PictureShape& picture) {
    picture.Tint = picture.Tint * traits.Tint;
    picture.Blur += traits.Blur;
}

void Apply(const Traits& traits, PanelShape& panel) {
    panel = Tinted(panel, traits.Tint);
}

void Apply(const Traits& traits, TextShape& text) {
    text.Tint = text.Tint * traits.Tint;
}

} // namespace

PanelShape Tinted(PanelShape panel, const Color& tint) {
    panel.Fill = panel.Fill * tint;
    if (panel.BottomFill) panel.BottomFill = *panel.BottomFill * tint;
    panel.Border.Tint = panel.Border.Tint * tint;
    // Only the alpha is scaled, so a shadow fades with the tint but keeps its own colour.
    panel.Shadow.Tint.A *= tint.A;
    return panel;
}

void Brush::Draw(Shape shape, const Rect& area, const Transform& toNode) const {
    std::visit([this](auto& concrete) { Apply(_traits, concrete); }, shape);
    _frame.push_back({std::move(shape), area, _toCanvas * toNode, _traits.Opacity, _clip});
}

} // namespace Engine
