#include "platform/sdl/SdlWindow.h"

#include "base/Log.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/QuitSignals.h"
#include "platform/sdl/SdlDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

constexpr std::chrono::nanoseconds FramePeriod(1'000'000'000 / 60);
constexpr float ShareOfDisplayHeight = 0.9f;
constexpr Pixels SmallestWindow{180, 320};
constexpr Pixels IconSize{128, 128};
constexpr float UnitsPerWheelNotch = 120;
/// In bytes: a little more than a line of text in a large window; anything larger gets pages of its own.
constexpr int LargestHeapBlock = 256 << 10;

/// Ends an idle wait, and is otherwise ignored.
Uint32 WakeUpEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

/// Leaves the event in the queue.
void AwaitEvent(std::optional<Seconds> time) {
    if (!time) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(*time).count();
    SDL_WaitEventTimeout(nullptr,
                         static_cast<int>(std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max())));
}

/// SDL's video, which leaves the signals that ask the program to end to the window.
class Video final {
public:
    Video() {
        // SDL would take SIGINT and SIGTERM alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SdlError("There is no display").what());

        // With no display SDL falls back, without a word, on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw NoDisplayError("There is no display to open a window on");
        }
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Without a graphics card X11 emulates OpenGL, which starts far slower and takes far more memory than SDL's own
/// software renderer.
bool PrefersSoftware() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "x11") return driver == "offscreen" || driver == "dummy";
    std::error_code ignored;
    return !std::filesystem::exists("/dev/dri", ignored) && !std::filesystem::exists("/dev/nvidiactl", ignored);
}

/// Left to itself, glibc keeps a heap, with the room of its freed bitmaps, for each thread that bakes them; and once a
/// large bitmap has been given back, it takes those that follow from a heap that keeps their room when they are freed,
/// so that all that a larger window needed stays with the game after it shrinks.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
#endif
}

Pixels SizeThatFitsDisplay() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    constexpr Pixels aspect{9, 16};
    const int height = static_cast<int>(static_cast<float>(usable.h) * ShareOfDisplayHeight);
    return aspect * std::max(SmallestWindow.x / aspect.x, std::min(usable.w / aspect.x, height / aspect.y));
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title) {
    if (PrefersSoftware()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Pixels size = SizeThatFitsDisplay();
    auto window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "The window cannot be opened");
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    return window;
}

SdlPtr<SDL_Renderer> MakeRenderer(SDL_Window& window) {
    const Uint32 flags = PrefersSoftware() ? 0 : SDL_RENDERER_PRESENTVSYNC;
    return Own(SDL_CreateRenderer(&window, -1, flags), "The window cannot be drawn in");
}

} // namespace

struct SdlWindow::Display {
    explicit Display(const std::string& title) : Window(OpenWindow(title)), Renderer(MakeRenderer(*Window)) {}

    Pixels SizeInPixels() const {
        Pixels size(0);
        SDL_GetRendererOutputSize(Renderer.get(), &size.x, &size.y);
        return size;
    }

    /// More than one on a high-density display, where the pointer is reported in points.
    float PixelsPerPoint() const {
        int width = 0;
        SDL_GetWindowSize(Window.get(), &width, nullptr);
        return static_cast<float>(SizeInPixels().x) / static_cast<float>(std::max(width, 1));
    }

    Video Subsystem;
    QuitSignals EndRequests{[] { SdlWindow::WakeUp(); }};
    SdlPtr<SDL_Window> Window;
    SdlPtr<SDL_Renderer> Renderer;
    std::optional<Painter> Brush;
};

SdlWindow::SdlWindow(const std::string& title, const SdlFonts& fonts, SdlDevice& device)
    : _fonts(fonts), _device(device), _display(std::make_unique<Display>(title)), _displayLoss([this] {
          Base::Log::Error("The display was lost, and the game ends");
          _device.EnterBackground();
      }) {
    ShareOneHeap();
}

SdlWindow::~SdlWindow() = default;

Vec2 SdlWindow::CanvasSize() const {
    return CurrentViewport().CanvasSize();
}

void SdlWindow::Present(const DrawList& frame) {
    _settled = true;
    if (SDL_GetWindowFlags(_display->Window.get()) & SDL_WINDOW_MINIMIZED) return;
    if (!_display->Brush) _display->Brush.emplace(*_display->Renderer, _fonts, PictureTiming::Smooth);
    const Viewport viewport = CurrentViewport();
    const bool painted = _display->Brush->Paint(frame, viewport);
    if (painted) SDL_RenderPresent(_display->Renderer.get());
    // A frame put off for a picture still being baked is not settled either.
    _settled = !painted && _display->Brush->IsSettled(frame, viewport);
}

void SdlWindow::SetIcon(const Sprite& icon) {
    Bitmap bitmap = Bake(PictureRecipe{.Picture = icon, .Size = IconSize});
    SDL_SetWindowIcon(_display->Window.get(), SurfaceOver(bitmap, SDL_PIXELFORMAT_BGRA32).get());
}

void SdlWindow::Run(const std::function<void()>& frame, const std::function<std::optional<Seconds>()>& idleTime) {
    using Clock = std::chrono::steady_clock;
    for (auto due = Clock::now();; std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        if (_display->EndRequests.TakeRequest()) Quit();
        if (_quitting) break;
        frame();
        due = std::max(due + FramePeriod, Clock::now());

        while (_settled && idleTime && !_quitting) {
            const auto idle = idleTime();
            if (idle && Clock::now() + *idle <= due) break;
            AwaitEvent(idle);
            // Before the events, so that what they start counts its time from now.
            frame();
            // Waiting events are raised at once; otherwise a loop that is now busy goes back to the frame's pace.
            due = Clock::now();
            if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) break;
            due += FramePeriod;
        }
    }
    _quitting = false;
}

void SdlWindow::WakeUp() {
    SDL_Event event{.type = WakeUpEvent()};
    SDL_PushEvent(&event);
}

Viewport SdlWindow::CurrentViewport() const {
    return Viewport(Vec2(_display->SizeInPixels()));
}

// SDL reports the first finger as a mouse too, so touch needs no cases of its own.
void SdlWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Quit();
    case SDL_APP_WILLENTERBACKGROUND: return _device.EnterBackground();
    case SDL_RENDER_DEVICE_RESET: return _display->Brush.reset();
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_MOUSEMOTION: return Raise(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Raise(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, event.button.x,
                     event.button.y);
    case SDL_MOUSEWHEEL:
        return Raise(PointerAction::Wheel, event.wheel.mouseX, event.wheel.mouseY,
                     Vec2(event.wheel.preciseX, event.wheel.preciseY) * UnitsPerWheelNotch);
    default: return;
    }
}

void SdlWindow::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return _device.EnterBackground();
    case SDL_WINDOWEVENT_FOCUS_LOST: return Raise(PointerAction::Cancel, 0, 0);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (_display->Brush) _display->Brush->Invalidate();
        return;
    default: return;
    }
}

void SdlWindow::Raise(PointerAction action, int x, int y, Vec2 scroll) {
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * _display->PixelsPerPoint();
    _pointer.Emit({action, CurrentViewport().ToCanvas(pixel), scroll});
}

} // namespace Engine
