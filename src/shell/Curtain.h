#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

#include <optional>

namespace Engine {
class Button;
class CanvasGroup;
class FillableGraphic;
class LocalizedText;
} // namespace Engine

namespace Game {

/// What kept the game from starting, as far as the player can act on it.
enum class StartFailure {
    Other,
    /// The story's text did not arrive.
    StoryUnreachable,
    /// The story's address is one that the game does not fetch from, so no connection can help.
    StoryRefused,
    /// The story's server showed a certificate that was refused.
    StoryCertificateRefused,
    /// It arrived, and is no story that can be played.
    StoryUnreadable,
    /// Another game runs on the same data folder, and the player may close it.
    DataFolderInUse,
};

/// The title picture that covers the game while it starts.
class Curtain final : public Engine::Component {
public:
    struct Parts {
        Engine::CanvasGroup& Group;
        Engine::Node& Background;
        Engine::Node& LoaderObject;
        Engine::FillableGraphic& Loader;
        /// The message that the game could not start, with the button under it.
        Engine::Node& Failure;
        Engine::LocalizedText& FailureMessage;
        Engine::Button& RetryButton;
        Engine::Seconds DampingTime{0.2};
    };

    explicit Curtain(const Parts& parts) : _parts(parts) {}

    Engine::Task<> Show(bool animate, bool hasLoader);
    Engine::Task<> Hide(bool animate);

    /// Moves the loader to a progress from 0 to 1.
    Engine::Task<> ApplyProgress(float progress, std::optional<Engine::Seconds> dampingTime = {});
    Engine::Task<> Reveal();

    /// Covers the game at once, with the failure in place of the loader.
    void ShowFailure(StartFailure failure);
    Engine::Observable<> RetryRequested() const;

private:
    Engine::Task<> Fade(float alpha, bool animate);

    Parts _parts;
    Engine::MotionHandle _loaderMotion;
    Engine::MotionHandle _backgroundMotion;
    Engine::MotionHandle _fadeMotion;
};

} // namespace Game
