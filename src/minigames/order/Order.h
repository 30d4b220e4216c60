#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Graphic;
class Image;
class Locales;
class TapArea;
class Text;
class Typewriter;
} // namespace Engine

namespace Game {

/// The document on the desk. A tap on it finishes its typing.
class Order final : public Engine::Component {
public:
    struct Parts {
        Engine::TapArea& Background;
        Engine::Text& HeaderText;
        Engine::Text& DescriptionText;
        Engine::Typewriter& DescriptionWriter;
        Engine::Text& PriceText;
        Engine::Text& SignatureLabelText;
        Engine::Text& SignText;
        /// The stroke of the pen that comes with the sign text.
        Engine::Graphic& Autograph;
        Engine::Image& SealImage;
    };

    Order(const Parts& parts, const Engine::Locales& locales) : _parts(parts), _locales(locales) {}

    /// On the canvas.
    Engine::Vec2 SealPosition() const;
    const Engine::Typewriter& DescriptionWriter() const { return _parts.DescriptionWriter; }

    /// Makes it a fresh order, unsigned and unsealed, whose description begins to type itself.
    void Setup(std::string title, std::string description, std::string footer);
    void Sealed(Engine::Sprite seal);

private:
    void OnCreated() override;

    Parts _parts;
    const Engine::Locales& _locales;
};

} // namespace Game
