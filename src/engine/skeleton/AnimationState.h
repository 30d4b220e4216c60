#pragma once

#include "base/Signal.h"
#include "engine/async/Seconds.h"

#include <map>
#include <memory>
#include <string_view>

namespace Engine {

class Skeleton;
struct SkeletonAnimationData;

/// One play of an animation. It may be kept after its track has been cleared or taken over, and then stands still.
class TrackEntry final {
public:
    TrackEntry(const SkeletonAnimationData& animation, bool loops);

    Seconds Duration() const { return _duration; }
    /// Whether it has played to its end, at least once.
    bool IsComplete() const { return _time >= _duration; }
    /// Raised at the end of every pass.
    const Base::Signal<>& Completed() const { return _completed; }

private:
    friend class AnimationState;

    void Advance(Seconds elapsed, Skeleton& skeleton);

    const SkeletonAnimationData& _animation;
    Seconds _duration;
    bool _loops;
    bool _hasEnded = false;
    Seconds _time{};
    Base::Signal<> _completed;
};

/// Plays animations on a skeleton, one to a track. Where two drive the same value, the higher track wins.
class AnimationState final {
public:
    explicit AnimationState(Skeleton& skeleton) : _skeleton(skeleton) {}

    /// Shows the animation's first pose at once. Throws std::invalid_argument for a name that the skeleton lacks.
    std::shared_ptr<const TrackEntry> SetAnimation(int track, std::string_view name, bool loop);

    /// The skeleton stays in the pose that it has.
    void ClearTrack(int track) { _tracks.erase(track); }

    void Advance(Seconds elapsed);
    /// Whether a track still moves: one that loops, or has not yet come to its end.
    bool IsPlaying() const;

private:
    Skeleton& _skeleton;
    std::map<int, std::shared_ptr<TrackEntry>> _tracks;
};

} // namespace Engine
