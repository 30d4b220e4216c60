/*
 * Draws the tinted shape over the filled part of its area, and nothing when blank or empty.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Brush.h"

namespace Engine {

void Panel::OnDraw(const Brush& brush) const {
    if (IsBlank() || brush.Area().IsEmpty()) return;
    brush.Draw(Tinted(_shape, Tint()), FilledPart(brush.Area()));
}

} // namespace Engine
