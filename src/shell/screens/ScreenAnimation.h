#pragma once

#include "engine/draw/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Game {

/// How a screen comes and goes; this base does so at once. A task ends as cancelled when a newer motion replaces its
/// own.
class ScreenAnimation : public Engine::Component {
public:
    virtual Engine::Task<> AppearAsync(Engine::CancellationToken token);
    virtual Engine::Task<> DisappearAsync(Engine::CancellationToken token);
};

struct ScreenTiming {
    Engine::Seconds Duration{0.5};
    Engine::Ease AppearEase = Engine::Ease::InOutQuart;
    Engine::Ease DisappearEase = Engine::Ease::InOutQuart;
};

class FadeScreenAnimation final : public ScreenAnimation {
public:
    explicit FadeScreenAnimation(Engine::CanvasGroup& canvasGroup, const ScreenTiming& timing = {})
        : _canvasGroup(canvasGroup), _timing(timing) {}

    Engine::Task<> AppearAsync(Engine::CancellationToken token) override;
    Engine::Task<> DisappearAsync(Engine::CancellationToken token) override;

private:
    Engine::CanvasGroup& _canvasGroup;
    ScreenTiming _timing;
    bool _initialized = false;
    Engine::MotionHandle _motion;
};

class ScaleScreenAnimation final : public ScreenAnimation {
public:
    explicit ScaleScreenAnimation(Engine::Node& panel, const ScreenTiming& timing = {})
        : _panel(panel), _timing(timing) {}

    Engine::Task<> AppearAsync(Engine::CancellationToken token) override;
    Engine::Task<> DisappearAsync(Engine::CancellationToken token) override;

private:
    Engine::Node& _panel;
    ScreenTiming _timing;
    Engine::MotionHandle _motion;
};

/// For a panel that fills its parent.
class SlideScreenAnimation final : public ScreenAnimation {
public:
    /// The way that the panel moves as it comes in. It leaves the way it came.
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    SlideScreenAnimation(Engine::Node& panel, Direction direction, const ScreenTiming& timing = {})
        : _panel(panel), _direction(direction), _timing(timing) {}

    Engine::Task<> AppearAsync(Engine::CancellationToken token) override;
    Engine::Task<> DisappearAsync(Engine::CancellationToken token) override;

private:
    Engine::Rect OffScreenAnchors() const;

    Engine::Node& _panel;
    Direction _direction;
    ScreenTiming _timing;
    bool _initialized = false;
    Engine::MotionHandle _motion;
};

/// Despite its name, plays all of its animations at the same time.
class SequenceScreenAnimation final : public ScreenAnimation {
public:
    explicit SequenceScreenAnimation(std::vector<ScreenAnimation*> animations = {})
        : _animations(std::move(animations)) {}

    Engine::Task<> AppearAsync(Engine::CancellationToken token) override;
    Engine::Task<> DisappearAsync(Engine::CancellationToken token) override;

private:
    using Play = Engine::Task<> (ScreenAnimation::*)(Engine::CancellationToken);

    Engine::Task<> PlayAll(Play play, const Engine::CancellationToken& token) const;

    std::vector<ScreenAnimation*> _animations;
};

} // namespace Game
