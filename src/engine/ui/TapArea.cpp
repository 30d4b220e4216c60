/*
 * A tap runs the OnClicked hook first and the subscribers of Clicked after it.
 */
#include "engine/ui/TapArea.h"

#include "engine/scene/Node.h"

namespace Engine {

bool TapArea::AcceptsTaps() const {
    return _interactable && Owner().EffectiveTraits().Interactable;
}

void TapArea::OnTap() {
    if (!_interactable) return;
    OnClicked();
    _clicked.Execute();
}

} // namespace Engine
