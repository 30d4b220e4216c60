/*
 * Steps a clip through time, handing each track's value to its function until the longest track
 * ends.
 */
#include "engine/skeleton/ClipPlayer.h"

#include <algorithm>
#include <utility>

namespace Engine {

ClipPlayer::ClipPlayer(Clip clip) : _clip(std::move(clip)) {
    for (const ClipTrack& track : _clip) _duration = std::max(_duration, track.Keyframes.Duration());
}

void ClipPlayer::Play() {
    MoveTo(Seconds::zero());
}

void ClipPlayer::OnUpdate(Seconds deltaTime) {
    if (_isPlaying) MoveTo(_time + deltaTime);
}

void ClipPlayer::MoveTo(Seconds time) {
    _time = time;
    // Set before the functions run, so that one of them may call Stop or Play without being
    // overruled.
    _isPlaying = time < _duration;
    for (const auto& [keyframes, apply] : _clip) apply(keyframes.At(time));
}

} // namespace Engine
