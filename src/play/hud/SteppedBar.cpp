/*
 * Lights a row of items up to a value, and formats an optional label.
 */
#include "play/hud/SteppedBar.h"

#include "base/CompositeFormat.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Game {

void SteppedBar::SetValue(int value) {
    _count = value;
    int step = 1;
    // The first item is compared as step 2: a value of 3 lights two items, and 0 or 1 lights none.
    for (auto* item : _parts.Items) item->SetActive(++step <= value);
}

void SteppedBar::SetLabel(std::string_view label) const {
    if (_parts.Label) _parts.Label->SetContent(Base::FormatComposite(_parts.Format, {label}));
}

} // namespace Game
