/*
 * Drives a real SdlWindow on SDL's dummy video driver and checks its input, its frame timing and
 * its refusal to start without a display, along with the locales, links and data folder of
 * SdlDevice. Window tests open the window first, then either push events through a single frame or
 * pass their own frame callback to Run, which blocks until the loop is told to end. The timing
 * tests use the real clock, so their bounds leave some room. Several tests change environment
 * variables of the process and do not restore them.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/ProgramFolder.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFonts.h"
#include "support/TestLog.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Window : public testing::Test {
protected:
    // The override priority makes the dummy driver win over an SDL_VIDEODRIVER set in the
    // environment. The window is opened on request and not with the fixture, so a test can also
    // try to make one without this driver.
    SdlWindow& Open() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return _window.emplace("Test", Fonts, Device);
    }

    // Queues the events and runs the loop until its first frame callback quits it, so what they
    // cause has happened when this returns. Open must have been called before, as the window is
    // used without a check.
    void Deliver(std::initializer_list<SDL_Event> events) {
        // The loop variable is a copy because SDL_PushEvent takes a pointer to a non-const event;
        // SDL copies it into its queue.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        _window->Run([this] { _window->Quit(); });
    }

    // Both are declared before the window, so they exist when it is made and are destroyed after
    // it.
    SdlFonts Fonts{ProgramFolder() / "fonts"};
    SdlDevice Device{"1.0", "unused"};

private:
    std::optional<SdlWindow> _window;
};

SDL_Event Button(SDL_EventType type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Change(SDL_WindowEventID change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
}

TEST_F(Window, ReportsTheLeftButtonInCanvasUnitsAndCancelsWhenItLosesTheFocus) {
    SdlWindow& window = Open();
    EXPECT_NEAR(window.CanvasSize().x / window.CanvasSize().y, 9.0 / 16, 0.001);
    // Runs a frame before anyone subscribes, so events left from opening the window do not end up
    // in the list.
    Deliver({});
    std::vector<PointerEvent> events;
    const auto subscription = window.Pointer().Subscribe([&](const PointerEvent& event) { events.push_back(event); });

    // The right button must leave no event at all. The focus is lost after the left button was
    // released, and a cancel is expected even then.
    Deliver({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0), Change(SDL_WINDOWEVENT_FOCUS_LOST)});

    const auto is = [](PointerAction action) { return Field(&PointerEvent::Action, action); };
    ASSERT_THAT(events, ElementsAre(is(PointerAction::Down), is(PointerAction::Up), is(PointerAction::Cancel)));
    EXPECT_NEAR(events[0].Position.x, 0, 3);
    // The top left corner of the window is at y = 1920, so the canvas counts upwards while SDL
    // counts downwards.
    EXPECT_NEAR(events[0].Position.y, 1920, 3);
}

TEST_F(Window, TellsTheDeviceWhenItLeavesTheScreen) {
    Open();
    int departures = 0;
    const auto subscription = Device.GoingToBackground().Subscribe([&] { ++departures; });
    Deliver({Change(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(departures, 1);
}

TEST_F(Window, SleepsBetweenFramesAndEndsItsLoopOnSigterm) {
    SdlWindow& window = Open();
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    window.Run([&] {
        // The signal is raised within the sixth frame, and the loop must end without a seventh.
        if (++frames == 6) std::raise(SIGTERM);
    });
    EXPECT_EQ(frames, 6);
    // Six frames at sixty a second take 100 ms; the bound allows one millisecond less.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(99));
}

TEST_F(Window, OnceAFrameDrawsNothingNewItSleepsUntilTheIdleTimeHasPassedOrAWakeUpComes) {
    SdlWindow& window = Open();
    using Clock = std::chrono::steady_clock;
    // Without an idle time only the wake-up can end the sleep. In the second case the idle time of
    // 200 ms passes before the wake-up at 400 ms.
    struct Case {
        std::optional<Seconds> Idle;
        std::chrono::milliseconds WakeUpAfter;
        int Frames;
    };
    // The first frame draws, the second finds nothing new, and the third comes when the sleep ends. The second run
    // finds the same frame on the screen already.
    for (const auto& [idle, wakeUpAfter, frames] : {Case{std::nullopt, 300ms, 3}, Case{0.2s, 400ms, 2}}) {
        std::vector<Clock::duration> times;
        // Declared outside the callback so that it is joined at the end of the round. In the
        // second case it wakes the window after Run has returned, and the window must still exist
        // then.
        std::jthread waker;
        const auto start = Clock::now();
        window.Run(
            [&] {
                window.Present({});
                times.push_back(Clock::now() - start);
                if (times.size() == 1)
                    waker = std::jthread([&window, wakeUpAfter] {
                        std::this_thread::sleep_for(wakeUpAfter);
                        window.WakeUp();
                    });
                // The limit of 150 ms lies after the quick first frames and before the earliest
                // end of a sleep, at 200 ms, so the first frame after the sleep quits.
                if (Clock::now() - start > 150ms) window.Quit();
            },
            [idle] { return idle; });
        ASSERT_EQ(times.size(), frames) << idle.value_or(Seconds(-1)).count();
        // SDL counts its time in whole milliseconds.
        const auto slept = std::min<Clock::duration>(
            wakeUpAfter, std::chrono::duration_cast<Clock::duration>(idle.value_or(Seconds(100))));
        // The sleep lasts as long as the shorter of the two times: 300 ms in the first case, where
        // 100 seconds replace the absent idle time, and 200 ms in the second.
        EXPECT_GE(times.back(), slept - 2ms);
    }
}

// A task that waits for the next frame, or polls a condition, leaves the loop no idle time after a timed sleep.
TEST_F(Window, GoesBackToSixtyFramesASecondWhenABusyLoopFollowsAnIdleSleep) {
    SdlWindow& window = Open();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int frames = 0;
    // The idle time shrinks from 50 ms to zero and stays there. Zero must still leave the usual
    // pause between frames; a loop without it would run far more than thirty.
    window.Run(
        [&] {
            window.Present({});
            ++frames;
            if (Clock::now() - start > 300ms) window.Quit();
        },
        [&] { return std::max<Seconds>(Seconds(0), 50ms - (Clock::now() - start)); });
    // A sleep of 50 ms, then 250 ms at sixty frames a second, give about twenty.
    EXPECT_LE(frames, 30);
}

TEST_F(Window, RefusesToRunUnseen) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    // Constructed directly, since Open would select the dummy driver, which needs no display.
    EXPECT_THROW(SdlWindow("Test", Fonts, Device), NoDisplayError);
}

TEST_F(Window, ItsDeviceReadsTheSystemsLanguagesAndOpensOnlyWebPages) {
    setenv("LANG", "es_MX.UTF-8", 1);
    setenv("LANGUAGE", "de", 1);
    // LANG comes before LANGUAGE, the encoding is dropped and the underscore becomes a hyphen.
    EXPECT_THAT(Device.PreferredLocales(), ElementsAre("es-MX", "de"));

    Device.OpenUrl("file:///bin/sh");
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), ElementsAre(HasSubstr("Only web pages")));
}

TEST(SdlDevice, KeepsItsDataWhereTheDesktopsRulesSayAndIgnoresARelativeFolder) {
    struct Case {
        const char* DataHome;
        std::filesystem::path Folder;
    };
    // Only an absolute data folder counts. A relative, empty or unset one falls back to the folder
    // under HOME; the null pointer stands for unset, which differs from empty.
    const Case cases[] = {
        {"/srv/data", "/srv/data/corvantis"},
        {"relative/data", "/home/player/.local/share/corvantis"},
        {"", "/home/player/.local/share/corvantis"},
        {nullptr, "/home/player/.local/share/corvantis"},
    };
    setenv("HOME", "/home/player", 1);
    for (const auto& [dataHome, folder] : cases) {
        if (dataHome)
            setenv("XDG_DATA_HOME", dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(SdlDevice("1.0", std::nullopt).DataFolder(), folder) << (dataHome ? dataHome : "unset");
    }
    // A folder that is passed in is used as it stands, with nothing appended.
    EXPECT_EQ(SdlDevice("1.0", "given").DataFolder(), "given");
}

} // namespace
} // namespace Engine
