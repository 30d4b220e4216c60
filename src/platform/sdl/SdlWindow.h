#pragma once

#include "base/Signal.h"
#include "engine/async/Seconds.h"
#include "engine/draw/IRenderer.h"
#include "engine/draw/PointerEvent.h"
#include "platform/sdl/DisplayLoss.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

class SdlDevice;
class SdlFonts;
class Viewport;

class NoDisplayError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable portrait window, and the loop that keeps it alive.
class SdlWindow final : public IRenderer {
public:
    /// Throws NoDisplayError where nobody could see it. The device is told when the window leaves the screen, and when
    /// the display is lost, just before the program ends.
    SdlWindow(const std::string& title, const SdlFonts& fonts, SdlDevice& device);
    ~SdlWindow() override;

    Vec2 CanvasSize() const override;
    void Present(const DrawList& frame) override;

    void SetIcon(const Sprite& icon);

    /// The left mouse button and the wheel, or the first finger.
    const Base::Signal<PointerEvent>& Pointer() const { return _pointer; }

    /// Sixty times a second raises the events that have come in, then calls `frame`, and sleeps in between.
    /// Once a frame has drawn nothing new, it sleeps for as long as `idleTime` allows (no value: forever), unless an
    /// event or WakeUp comes first; it then calls `frame` before it raises any event, so that the frame takes in the
    /// time slept. Returns after Quit, when the window is closed, and on SIGINT, SIGTERM, SIGHUP or SIGQUIT.
    void Run(const std::function<void()>& frame, const std::function<std::optional<Seconds>()>& idleTime = {});
    void Quit() { _quitting = true; }
    /// From any thread: ends an idle sleep.
    static void WakeUp();

private:
    struct Display;

    Viewport CurrentViewport() const;
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void Raise(PointerAction action, int x, int y, Vec2 scroll = {0, 0});

    const SdlFonts& _fonts;
    SdlDevice& _device;
    std::unique_ptr<Display> _display;
    DisplayLoss _displayLoss;
    Base::Signal<PointerEvent> _pointer;
    bool _quitting = false;
    /// The last frame presented is on the screen as it is.
    bool _settled = false;
};

} // namespace Engine
