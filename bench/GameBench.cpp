// Needs a display:  xvfb-run -s "-screen 0 1920x1080x24" build/release/bin/game_bench

#include "base/Log.h"
#include "platform/sdl/ProgramFolder.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "support/Process.h"
#include "support/StoryGame.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace Engine;
using namespace Testing;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The steady clock gives whole ticks; converting to a double of milliseconds keeps the fraction,
// so 1,500,000 ns comes back as 1.5.
double MillisecondsSince(Clock::time_point start) {
    return Milliseconds(Clock::now() - start).count();
}

// Reads one labelled value, such as "VmRSS:", from this process's status. The label must include
// its colon, since words are compared whole. A label that is not found leaves the stream failed
// and the result 0.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    // The kernel gives the value in kB, so 204800 comes back as 200.
    return kilobytes / 1024;
}

Process Launch(const std::filesystem::path& data) {
    // The variable may be unset, and a string must not be made from a null pointer, hence the
    // empty one.
    const char* display = std::getenv("DISPLAY");
    return {{ProgramFolder() / "corvantis", "--data", data}, display ? display : "", data / "log"};
}

/// Waits until a pixel near the middle of the display, where the game's window opens, passes the test.
void AwaitPixel(Display* display, const std::function<bool(unsigned long rgb)>& test) {
    // The sleep follows each look, even the one that passes, so a time taken afterwards is coarse
    // by 2 ms or more.
    for (bool passed = false; !passed; std::this_thread::sleep_for(2ms)) {
        // On a 1920x1080 display this is the pixel at 740, 540: inside a centred window 540 wide,
        // which spans 690 to 1230, and 50 from its left edge.
        XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2 - 220,
                                  DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
        // The mask keeps the three colour bytes, as a 32-bit pixel may carry something else in its
        // top byte.
        passed = test(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
    }
}

/// The real program, from its launch to what the display shows.
void StartUp(benchmark::State& state) {
    constexpr unsigned long Parchment = 0xF6EEDD;
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return state.SkipWithError("There is no display.");

    double firstFrame = 0;
    double terms = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The spot must be black before the launch, or the wait for any other colour would end at
        // once on what is still showing there.
        AwaitPixel(display.get(), [](unsigned long rgb) { return rgb == 0; });
        // Declared before the game, so that the folder outlives the process that writes in it. A
        // new one for each run keeps the agreement of an earlier run out of this one.
        const TempFolder data;
        const auto start = Clock::now();
        const auto game = Launch(data.Path());
        AwaitPixel(display.get(), [](unsigned long rgb) { return rgb != 0; });
        firstFrame += MillisecondsSince(start);
        AwaitPixel(display.get(), [](unsigned long rgb) { return rgb == Parchment; });
        // Counted from the same start as the first frame, so this time includes that one.
        terms += MillisecondsSince(start);
    }
    // The sums cover all iterations, and the flag divides them by their number.
    state.counters["first_frame_ms"] = {firstFrame, benchmark::Counter::kAvgIterations};
    state.counters["terms_ms"] = {terms, benchmark::Counter::kAvgIterations};
}

/// The real program while the first passage waits for a choice.
void Reading(benchmark::State& state) {
    const TempFolder data;
    {
        // Agrees to the terms ahead of the launch, in the same folder. The harness must be gone by
        // then, because an application locks its data folder and a second one there shows only a
        // failure.
        GameHarness agreeing({.Data = data.Path()});
        Play(agreeing, "tap @agree");
    }
    const auto game = Launch(data.Path());
    // Keeps the work of starting up out of the measurement.
    std::this_thread::sleep_for(15s);

    const auto before = game.ProcessorTime();
    for ([[maybe_unused]] const auto iteration : state) std::this_thread::sleep_for(10s);
    // The divisor matches one sleep of ten seconds, so it holds only while the benchmark is
    // registered with one iteration. Half a second of processor time gives 5 percent.
    state.counters["percent_of_a_core"] = 100 * ((game.ProcessorTime() - before) / 10s);
}

/// Where a tap on the control lands in the window, which opens at 540x960 on a display of 1920x1080.
Vec2 TapOn(const SceneDriver& player, std::string_view control) {
    player.WaitUntil([&] { return player.FindTappable(control); });
    player.Pass(2s);
    // Taken before the click, which may take the control away. The click then brings the rehearsal
    // to where the next control can be found.
    const Vec2 point = player.FindTappable(control)->Owner().WorldBounds().Center();
    player.Click(control);
    return Viewport(Vec2(540, 960)).ToWindow().Apply(point);
}

/// The real program while the map waits for the player to pick a place, and its arrows bob.
void Map(benchmark::State& state) {
    const TempFolder data;
    std::vector<Vec2> taps;
    {
        GameHarness rehearsal({.Data = data.Path()});
        Play(rehearsal, "tap @agree");
        // The order matters: each control is looked for in the state that the tap before it left.
        for (const std::string_view control : {"menu", "map"}) taps.push_back(TapOn(rehearsal.Player(), control));
    }
    const char* display = std::getenv("DISPLAY");
    const auto game = Launch(data.Path());
    for (const Vec2 tap : taps) {
        // The first pause covers the start-up, and the second what the first tap opens.
        std::this_thread::sleep_for(5s);
        constexpr std::string_view click =
            R"cmd(xdotool mousemove --window "$(xdotool search --sync --name '^Corvantis$')" {:.0f} {:.0f} click 1)cmd";
        // Waiting for the shell to end keeps the clicks in order. The coordinates are relative to
        // the window and rounded to whole pixels.
        Process({"sh", "-c", fmt::format(click, tap.x, tap.y)}, display ? display : "", data.Path() / "clicks").Wait();
    }
    // The map zooms in and shows its places one after another.
    std::this_thread::sleep_for(10s);

    const auto before = game.ProcessorTime();
    for ([[maybe_unused]] const auto iteration : state) std::this_thread::sleep_for(10s);
    state.counters["percent_of_a_core"] = 100 * ((game.ProcessorTime() - before) / 10s);
}

/// Hands frames to a window, and keeps count of what the drawing takes.
struct TimedWindow final : IRenderer {
    Vec2 CanvasSize() const override { return Real.CanvasSize(); }

    void Present(const DrawList& frame) override {
        const auto start = Clock::now();
        Real.Present(frame);
        // Replaced at each frame, not summed: it is the share of the latest frame alone, which
        // FullStory subtracts right after RunFrame.
        Drawing = MillisecondsSince(start);
    }

    SdlFonts Fonts{ProgramFolder() / "fonts"};
    SdlDevice Device{"", "."};
    // Comes after the fonts and the device that it is built with, as members are made in this
    // order and destroyed in reverse.
    SdlWindow Real{"Benchmark", Fonts, Device};
    double Drawing = 0;
};

/// The full playthrough in a real window, on a manual clock.
void FullStory(benchmark::State& state) {
    TimedWindow window;
    std::vector<double> ownWork;
    std::vector<double> frames;
    // Draws to the timed window and ignores the renderer that the harness offers. A frame of 6 ms
    // with 4 ms of drawing counts as 2 ms of own work.
    const auto runFrame = [&](Game::Application& game, IRenderer&) {
        const auto start = Clock::now();
        game.RunFrame(window);
        frames.push_back(MillisecondsSince(start));
        ownWork.push_back(frames.back() - window.Drawing);
    };
    for ([[maybe_unused]] const auto iteration : state) {
        GameHarness game({.Width = 18, .Height = 32, .RunFrame = runFrame});
        Play(game, Testing::ReadFile(CORVANTIS_FULL_STORY));
    }
    // Only this list is sorted. The frames must stay in order of time, since the first sixty are
    // told apart below, and there must be more than sixty. Of 1000 sorted values, the median is at
    // index 500 and the 99th percentile at 990.
    std::ranges::sort(ownWork);
    state.counters["own_work_median_ms"] = ownWork[ownWork.size() / 2];
    state.counters["own_work_99th_ms"] = ownWork[ownWork.size() * 99 / 100];
    // The first second loads the fonts and builds the game scene, behind the curtain.
    const auto afterStartUp = frames.begin() + 60;
    state.counters["longest_start_up_frame_ms"] = *std::max_element(frames.begin(), afterStartUp);
    state.counters["longest_frame_ms"] = *std::max_element(afterStartUp, frames.end());
    // The peak belongs to this whole process, so it also covers whatever ran in it earlier.
    state.counters["peak_resident_mb"] = Megabytes("VmHWM:");
}

// Walks to and fro between two passages, whose links both answer to "tap On", to show whether
// memory grows with the number of passages read.
void ThousandPassages(benchmark::State& state) {
    StoryGame game(R"(:: Start
(background: "office")(character: "odile", "left")Odile:: Again? [[On->Other]][(set: $laps to $laps + 1)]

:: Other
(character: "odile_smile", "left")(animation: "confetti")Odile:: Lap $laps. [[On->Start]])");
    const auto read = [&](int passages) {
        for (int passage = 0; passage < passages; ++passage) game.Play("tap On");
        return Megabytes("VmRSS:");
    };
    // The first hundred passages let one-time loading settle, so that the difference shows what a
    // further thousand add.
    const double before = read(100);
    for ([[maybe_unused]] const auto iteration : state) state.counters["growth_mb"] = read(1000) - before;
}

// Drops log messages in this process, for the benchmarks that run a game inside it. StartUp only
// launches the program.
void Silence(const benchmark::State&) {
    Base::Log::SetSink([](Base::Log::Severity, std::string_view) {});
}

// Fixed iterations stop the library from repeating such long runs until its own minimum time is
// reached.
BENCHMARK(StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FullStory)->Iterations(1)->Unit(benchmark::kSecond)->Setup(Silence);
BENCHMARK(Reading)->Iterations(1)->Unit(benchmark::kSecond)->Setup(Silence);
BENCHMARK(Map)->Iterations(1)->Unit(benchmark::kSecond)->Setup(Silence);
BENCHMARK(ThousandPassages)->Iterations(1)->Unit(benchmark::kSecond)->Setup(Silence);

} // namespace
