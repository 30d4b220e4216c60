#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "story/Nodes.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Game {

/// One way in which the speech may go on.
class SpeechButtonView final : public Engine::Component {
public:
    struct Parts {
        Engine::Text& ButtonText;
        Engine::Button& Button;
        Engine::CanvasGroup& CanvasGroup;
    };

    explicit SpeechButtonView(const Parts& parts) : _parts(parts) {}

    Engine::Observable<Corvantis::Story::Nodes::Link> Clicked() const;

    void Init(Corvantis::Story::Nodes::Link link, std::string label);
    void SetLabel(std::string label);
    void SetInteractable(bool interactable);
    /// Either way the button is left transparent, and takes no taps.
    void SetActive(bool active);
    Engine::Task<> FadeInAsync(Engine::CancellationToken token);

private:
    Parts _parts;
    Corvantis::Story::Nodes::Link _link;
};

} // namespace Game
