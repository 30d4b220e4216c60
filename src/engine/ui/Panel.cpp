#include "engine/ui/Panel.h"

#include "engine/scene/Painter.h"

namespace Engine {

void Panel::OnDraw(const Painter& painter) const {
    if (IsBlank() || painter.Area().IsEmpty()) return;
    painter.Draw(Tinted(_shape, Tint()), FilledPart(painter.Area()));
}

} // namespace Engine
