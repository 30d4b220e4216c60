#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

#include <optional>
#include <string>

namespace Engine {
class BlurEffect;
class ContentCatalogue;
class Image;
} // namespace Engine

namespace Game {

/// The picture behind the story. With a cancelled token nothing begins; a motion that has begun runs out.
class BackgroundView final : public Engine::Component {
public:
    /// How far a change of picture kicks the view to the left. It must be that much wider than the canvas on each side.
    static constexpr float KickDistance = 100;

    struct Parts {
        Engine::Image& Background;
        Engine::BlurEffect& BlurEffect;
        const Engine::ContentCatalogue& Catalogue;
    };

    explicit BackgroundView(const Parts& parts) : _parts(parts) {}

    /// The id last asked for, whether or not it has a picture.
    const Engine::ReactiveProperty<std::optional<std::string>>& CurrenBackground() const { return _currenBackground; }

    /// False, with a warning, when there is no such picture. The old one then stays.
    Engine::Task<bool> ChangeTo(std::optional<std::string> backgroundId, bool animate,
                                Engine::CancellationToken token = {});

    Engine::Task<> Blur(Engine::CancellationToken token = {});
    Engine::Task<> Unblur(Engine::CancellationToken token = {});

private:
    bool TryShow(const std::string& backgroundId);
    Engine::Motion Kick() const;

    Parts _parts;
    Engine::ReactiveProperty<std::optional<std::string>> _currenBackground;
    Engine::MotionHandle _motionHandle;
    Engine::MotionHandle _blurHandle;
};

} // namespace Game
