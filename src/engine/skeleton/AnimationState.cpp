/*
 * Runs animations on numbered tracks and poses the skeleton from them. SetAnimation puts a new
 * entry on a track, and each Advance moves the entries on and applies their poses in ascending
 * track order, so higher tracks write last.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {

TrackEntry::TrackEntry(const SkeletonAnimationData& animation, bool loops)
    : _animation(animation), _duration(animation.Duration), _loops(loops && _duration > Seconds::zero()) {}

void TrackEntry::Advance(Seconds elapsed, Skeleton& skeleton) {
    const Seconds before = std::exchange(_time, _time + elapsed);
    skeleton.Apply(_animation, _loops ? TimeInLoop(_time, _duration) : std::min(_time, _duration));

    // With a duration of 2s, a step from 1.9s to 2.1s takes the floor from 0 to 1 and ends a pass.
    // A step over several ends signals once. Without looping, _hasEnded limits the signal to the
    // first arrival.
    const bool endsPass = _loops ? std::floor(_time / _duration) > std::floor(before / _duration)
                                 : IsComplete() && !std::exchange(_hasEnded, true);
    if (endsPass) _completed.Emit();
}

std::shared_ptr<const TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const auto& animations = _skeleton.Data().Animations;
    const auto animation = animations.find(name);
    if (animation == animations.end())
        throw std::invalid_argument(fmt::format("The skeleton has no animation '{}'", name));

    _skeleton.Apply(animation->second, Seconds::zero());
    return _tracks[track] = std::make_shared<TrackEntry>(animation->second, loop);
}

void AnimationState::Advance(Seconds elapsed) {
    // A completion handler may set and clear tracks.
    for (const auto& [track, entry] : std::map(_tracks)) {
        // The loop runs over a copy, which keeps entries alive while their handlers run. Those
        // replaced or cleared meanwhile are skipped, and new ones wait for the next call.
        const auto current = _tracks.find(track);
        if (current != _tracks.end() && current->second == entry) entry->Advance(elapsed, _skeleton);
    }
}

bool AnimationState::IsPlaying() const {
    return std::ranges::any_of(_tracks,
                               [](const auto& track) { return track.second->_loops || !track.second->_hasEnded; });
}

} // namespace Engine
