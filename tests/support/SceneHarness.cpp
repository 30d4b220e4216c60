/*
 * Draws the harness's scene into a new SurfaceRenderer, at half the canvas size, for each colour
 * or picture asked for. Such a call advances no frame, so it shows what the last step of the clock
 * left behind.
 */
#include "support/SceneHarness.h"

#include "platform/sdl/ProgramFolder.h"
#include "platform/sdl/SurfaceRenderer.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;

std::unique_ptr<SurfaceRenderer> Render(SceneRig& rig) {
    const Vec2 pixels = rig.Stage.CanvasSize() / 2.f;
    auto renderer =
        std::make_unique<SurfaceRenderer>(rig.Fonts, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    renderer->Present(rig.Stage.Draw());
    return renderer;
}

} // namespace

SceneRig::SceneRig() : Fonts(ProgramFolder() / "fonts") {}

SceneHarness::SceneHarness()
    : SceneDriver(Stage, [this] {
          Time.AwaitBackgroundWork();
          Time.Step();
      }) {}

Color SceneHarness::ColorAt(Vec2 point) {
    return Render(*this)->ColorAt(point);
}

std::filesystem::path SceneHarness::SavePicture(std::string_view name) {
    auto file = ProgramFolder() / "pictures" / fmt::format("{}.png", name);
    Render(*this)->SavePng(file);
    return file;
}

void SceneHarness::Shutdown() {
    // The loop stops while the nodes still exist. A fixture that calls this first sees it run
    // again from ~SceneHarness.
    Time.Loop.Stop();
    Stage.Clear();
}

} // namespace Testing
