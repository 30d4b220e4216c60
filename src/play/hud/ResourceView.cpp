/*
 * Writes the amount of one currency into a text for as long as the component is enabled. Construct
 * has to come before the first enabling, which dereferences the view model.
 */
#include "play/hud/ResourceView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "play/hud/PlayerViewModel.h"
#include "shell/extensions/StringExtensions.h"

namespace Game {

void ResourceView::OnEnabled() {
    if (_parts.ClickSign) _parts.ClickSign->SetActive(_parts.Clickable);
    const auto& amount = _parts.Resource == Currency::Money ? _viewModel->Money() : _viewModel->Diamonds();
    _following = amount.Subscribe(
        [this](double value) { _parts.ResourceText.SetContent(StringExtensions::ToMBT(static_cast<float>(value))); });
}

} // namespace Game
