/*
 * Plays the motions that bring a screen in and take it out. Fade, scale and slide each run theirs
 * through one handle, so a new motion replaces the one still running, whichever way it went. They
 * ignore the token; a sequence hands it on to its members and ends when all of them have.
 */
#include "shell/screens/ScreenAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motions.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

Task<> ScreenAnimation::AppearAsync(CancellationToken) {
    return CompletedTask();
}

Task<> ScreenAnimation::DisappearAsync(CancellationToken) {
    return CompletedTask();
}

Task<> FadeScreenAnimation::AppearAsync(CancellationToken) {
    // Only the first appearance is forced to start transparent. Later ones go on from the alpha
    // that the last motion left.
    if (!std::exchange(_initialized, true)) _canvasGroup.SetAlpha(0);
    co_await _motion.Replace(*this, FadeTo(_canvasGroup, 1, _timing.Duration, _timing.AppearEase));
}

Task<> FadeScreenAnimation::DisappearAsync(CancellationToken) {
    co_await _motion.Replace(*this, FadeTo(_canvasGroup, 0, _timing.Duration, _timing.DisappearEase));
}

Task<> ScaleScreenAnimation::AppearAsync(CancellationToken) {
    // Unlike the fade, this restarts from nothing each time, even when it interrupts a leaving
    // motion.
    _panel.SetScale(0);
    co_await _motion.Replace(*this, ScaleTo(_panel, 1, _timing.Duration, _timing.AppearEase));
}

Task<> ScaleScreenAnimation::DisappearAsync(CancellationToken) {
    co_await _motion.Replace(*this, ScaleTo(_panel, 0, _timing.Duration, _timing.DisappearEase));
}

Task<> SlideScreenAnimation::AppearAsync(CancellationToken) {
    if (!_initialized) {
        const auto [min, max] = OffScreenAnchors();
        _panel.AnchorMin = min;
        _panel.AnchorMax = max;
        _initialized = true;
    }
    co_await _motion.Replace(*this, MoveAnchorsTo(_panel, {0, 0}, {1, 1}, _timing.Duration, _timing.AppearEase));
}

Task<> SlideScreenAnimation::DisappearAsync(CancellationToken) {
    const auto [min, max] = OffScreenAnchors();
    co_await _motion.Replace(*this, MoveAnchorsTo(_panel, min, max, _timing.Duration, _timing.DisappearEase));
}

// Anchors one whole parent size away, on the side the panel comes from. For Up, a panel at {0, 0}
// to {1, 1} gets {0, -1} to {1, 0}, and appearing raises it by 1. The other axis keeps its present
// anchors.
Rect SlideScreenAnimation::OffScreenAnchors() const {
    const Vec2 min = _panel.AnchorMin;
    const Vec2 max = _panel.AnchorMax;
    switch (_direction) {
    case Direction::Up: return {{min.x, -1}, {max.x, 0}};
    case Direction::Down: return {{min.x, 1}, {max.x, 2}};
    case Direction::Left: return {{1, min.y}, {2, max.y}};
    case Direction::Right: return {{-1, min.y}, {0, max.y}};
    }
    throw std::out_of_range("A screen cannot slide in that direction.");
}

Task<> SequenceScreenAnimation::AppearAsync(CancellationToken token) {
    return PlayAll(&ScreenAnimation::AppearAsync, token);
}

Task<> SequenceScreenAnimation::DisappearAsync(CancellationToken token) {
    return PlayAll(&ScreenAnimation::DisappearAsync, token);
}

Task<> SequenceScreenAnimation::PlayAll(Play play, const CancellationToken& token) const {
    std::vector<Task<>> playing;
    // The member pointer still calls each animation's own override.
    for (auto* animation : _animations) playing.push_back((animation->*play)(token));
    return WhenAll(std::move(playing));
}

} // namespace Game
