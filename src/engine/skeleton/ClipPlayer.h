#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/Curve.h"

#include <functional>
#include <vector>

namespace Engine {

struct ClipTrack {
    Curve Keyframes;
    std::function<void(float value)> Apply;
};

/// Values that change together, until the last keyframe of any:
///
///     Clip{{{{0s, -900}, {3s, 900, Ease::InOutSine}}, [&ferry](float x) { ferry.AnchoredPosition.x = x; }}}
using Clip = std::vector<ClipTrack>;

/// Plays a clip once, in scaled time. What the tracks touch must live as long as the player, as the nodes under it do.
class ClipPlayer final : public Component {
public:
    explicit ClipPlayer(Clip clip);

    /// Starts from the beginning, whose values are applied at once.
    void Play();
    /// The values stay as they are. Being deactivated stops the player too.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnUpdate(Seconds deltaTime) override;
    bool IsAnimating() const override { return _isPlaying; }
    void OnDisabled() override { Stop(); }
    void MoveTo(Seconds time);

    Clip _clip;
    Seconds _duration{};
    Seconds _time{};
    bool _isPlaying = false;
};

} // namespace Engine
