#pragma once

#include "engine/draw/Sprite.h"
#include "play/animations/GameAnimation.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Game {

/// Shows its frames once, each for an equal share of `speed`.
class FlipbookAnimation final : public GameAnimation {
public:
    FlipbookAnimation(Engine::Image& image, std::vector<Engine::Sprite> frames, Engine::Seconds speed)
        : _image(image), _frames(std::move(frames)), _speed(speed) {}

    Engine::Task<> PlayAsync(Engine::CancellationToken token) override;

private:
    void OnCreated() override { Owner().SetActive(false); }

    Engine::Image& _image;
    std::vector<Engine::Sprite> _frames;
    Engine::Seconds _speed;
};

} // namespace Game
