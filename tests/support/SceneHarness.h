#pragma once

#include "platform/sdl/SdlFonts.h"
#include "support/ManualClock.h"
#include "support/SceneDriver.h"

#include <filesystem>
#include <string_view>

namespace Testing {

/// What a harness is made of; a base of it, because these must exist before its driver does.
struct SceneRig {
    SceneRig();

    ManualLoop Time;
    Engine::SdlFonts Fonts;
    Engine::Scene Stage{Time.Loop, Fonts};
};

/// An empty 1080x1920 scene with the real fonts, on a manual clock. A test fixture may derive from it.
/// Nodes that refer to the test's services must go before those do: call Shutdown first, in the fixture's destructor.
class SceneHarness : public SceneRig, public SceneDriver {
public:
    SceneHarness();
    ~SceneHarness() { Shutdown(); }

    Engine::FrameLoop& Loop() { return Time.Loop; }

    /// Runs frames until the task has ended, and fails if it has not after a minute of game time.
    template <class T>
    T Await(Engine::Task<T> task) {
        return Time.Await(std::move(task));
    }

    /// The colour that is drawn at a point of the canvas.
    Engine::Color ColorAt(Engine::Vec2 point);
    /// Writes the scene as it stands, at half size, to `pictures/<name>.png` beside the test program.
    std::filesystem::path SavePicture(std::string_view name);

    /// Destroys the waiting tasks and then the nodes, as the game does when it quits.
    void Shutdown();
};

} // namespace Testing
