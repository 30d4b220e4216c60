#pragma once

#include "engine/draw/Geometry.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Game {

class MapObjectAnimation : public Engine::Component {
public:
    const std::string& Id() const { return _id; }

    virtual Engine::Task<> Play() = 0;

protected:
    explicit MapObjectAnimation(std::string id) : _id(std::move(id)) {}

private:
    std::string _id;
};

/// Fades the nearest image on its node or above it.
class FadeMapObjectAnimation final : public MapObjectAnimation {
public:
    FadeMapObjectAnimation(std::string id, float from, float to, Engine::Seconds duration, Engine::Ease ease)
        : MapObjectAnimation(std::move(id)), _from(from), _to(to), _duration(duration), _ease(ease) {}

    Engine::Task<> Play() override;

private:
    float _from;
    float _to;
    Engine::Seconds _duration;
    Engine::Ease _ease;
    Engine::MotionHandle _fadeMotion;
};

/// A place on a map. Its id is the name of its node.
class MapObject final : public Engine::Component {
public:
    struct Parts {
        Engine::Button& SelectButton;
        /// Where and how large it is now is how it rests.
        Engine::Image& Arrow;
        std::vector<MapObjectAnimation*> Animations;
    };

    explicit MapObject(Parts parts);

    const std::string& Id() const;
    Engine::Node& RectTransform() const { return Owner(); }
    Engine::Vec2 StartArrowPosition() const { return _startArrowPosition; }

    bool Selectable() const { return _selectable; }
    void SetSelectable(bool selectable);
    Engine::Observable<MapObject*> SelectedCommand();

    /// Ends at once when the object has no such animation.
    Engine::Task<> Play(std::string_view animationId) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void StartArrow();
    void StopArrow();

    Parts _parts;
    Engine::Vec2 _startArrowPosition;
    Engine::Vec2 _restingArrowScale;
    bool _selectable = false;
    Engine::MotionHandle _arrowFadeMotion;
    Engine::MotionHandle _arrowPosMotion;
    Engine::MotionHandle _arrowScaleMotion;
};

} // namespace Game
