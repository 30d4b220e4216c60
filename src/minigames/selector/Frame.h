#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class ContentCatalogue;
class Image;
} // namespace Engine

namespace Game {

/// One character's portrait in the selector's row. It is active while that character is the centred one.
class Frame final : public Engine::Component {
public:
    struct Parts {
        const Engine::ContentCatalogue& Portraits;
        Engine::Image& CharacterImage;
        Engine::Button& Button;
        /// Told whether the frame is active, and whether it is not.
        std::function<void(bool)> OnActiveChanged;
        std::function<void(bool)> OnInactiveChanged;
    };

    explicit Frame(Parts parts) : _parts(std::move(parts)) {}

    /// Throws Engine::ContentError when the character has no portrait.
    void Initialize(std::string characterId);

    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }

    /// The character's id, on a tap while the frame is not active.
    Engine::Observable<std::string> SelectedCommand() const { return _selectedCommand; }

private:
    void OnEnabled() override;
    void OnDisabled() override { _taps = {}; }

    void SetActive(bool active);

    Parts _parts;
    Base::Subscription _taps;
    Engine::ReactiveCommand<std::string> _selectedCommand;
    bool _active = false;
    std::string _characterId;
};

} // namespace Game
