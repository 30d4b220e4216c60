#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class ClipPlayer;
class SkeletonAnimation;
class SkeletonGraphic;
} // namespace Engine

namespace Game {

struct CutsceneSettings {
    std::string Name;
    /// Whether the skip button is offered while it plays.
    bool Skipable = false;
};

class GameCutscene : public Engine::Component {
public:
    const std::string& Id() const { return _settings.Name; }
    bool Skipable() const { return _settings.Skipable; }
    const Engine::ReactiveProperty<bool>& IsPlaying() const { return _isPlaying; }

    /// The cutscene is put away however the play ends.
    Engine::Task<> PlayAsync(Engine::CancellationToken token);

    void Skip(bool fullSkip) { _skipEvent.Execute(fullSkip); }
    Engine::Observable<bool> SkipEvent() const { return _skipEvent; }

protected:
    explicit GameCutscene(CutsceneSettings settings) : _settings(std::move(settings)) {}

    virtual Engine::Task<> OnPlay(Engine::CancellationToken token) = 0;

private:
    CutsceneSettings _settings;
    Engine::ReactiveProperty<bool> _isPlaying;
    Engine::ReactiveCommand<bool> _skipEvent;
};

/// Plays a clip to its end. It cannot be skipped.
class AnimationCutscene final : public GameCutscene {
public:
    AnimationCutscene(CutsceneSettings settings, Engine::ClipPlayer& animation)
        : GameCutscene(std::move(settings)), _animation(animation) {}

private:
    Engine::Task<> OnPlay(Engine::CancellationToken token) override;

    Engine::ClipPlayer& _animation;
};

/// Fades a skeleton in, and out again after one pass of its animation. A skip stills it, but does not hurry it.
class SkeletalCutscene final : public GameCutscene {
public:
    SkeletalCutscene(CutsceneSettings settings, Engine::SkeletonGraphic& skeleton,
                     Engine::SkeletonAnimation& skeletonAnimation, std::string animationName)
        : GameCutscene(std::move(settings)),
          _skeleton(skeleton),
          _skeletonAnimation(skeletonAnimation),
          _animationProperty(std::move(animationName)) {}

private:
    Engine::Task<> OnPlay(Engine::CancellationToken token) override;
    Engine::Task<> CrossFadeSkeleton(float from, float to);

    Engine::SkeletonGraphic& _skeleton;
    Engine::SkeletonAnimation& _skeletonAnimation;
    std::string _animationProperty;
};

} // namespace Game
