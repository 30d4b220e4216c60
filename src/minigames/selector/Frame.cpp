/*
 * Shows a character's portrait and turns a tap on it into a command that carries the character's
 * id.
 */
#include "minigames/selector/Frame.h"

#include "engine/assets/ContentCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

void Frame::Initialize(std::string characterId) {
    _characterId = std::move(characterId);
    _parts.CharacterImage.SetPicture(_parts.Portraits.LoadSprite(_characterId + "_portrait"));
}

void Frame::OnEnabled() {
    _taps = _parts.Button.Clicked().Subscribe([this] {
        // The flag is read at each tap, so SetActive needs no new subscription.
        if (!_active) _selectedCommand.Execute(_characterId);
    });
}

void Frame::SetActive(bool active) {
    _active = active;
    _parts.OnActiveChanged(active);
    _parts.OnInactiveChanged(!active);
}

} // namespace Game
