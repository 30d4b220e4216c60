/*
 * Runs the built game as a separate process on a virtual X display and checks how it ends, saves,
 * idles and recovers. The fixture first plays the same content in-process to learn where the
 * controls lie, then clicks those places with xdotool. The tests have no access to the running
 * game's state, so they poll its files, its log and its process figures. Game, log and save share
 * one data folder, and reading the saved count starts another game on it, so the real one must
 * have ended by then.
 */
#include "base/NumberText.h"
#include "base/ScopeExit.h"
#include "base/Unicode.h"
#include "platform/sdl/ProgramFolder.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/SaveCopies.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::Not;

// Only "Sail" changes variables: it adds a lap and stores "sailed", the word that the tests look
// for in the save. Both links lead back to Start, so clicking can go on without end.
constexpr std::string_view Story = R"(:: Start
(background: "office")(character: "odile", "left")Lap $laps.
[[Stay->Start]]
[[Sail->Start]][(set: $laps to $laps + 1)(set: $last to "sailed")]
)";

/// The real program in a real window, on a virtual display that the window fills from top to bottom but for a margin.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        _server.Serve("/story.txt", std::string(Story));
        Content.SetStoryAddress(_server.Url("/story.txt"));
        // The number counts only once its line break is there, or half of it could be read. A file
        // with "99" and a line break gives ":99".
        WaitUntil([&] { return Has("display") && Data.Read("display").ends_with('\n'); });
        _displayName = ":" + std::string(Base::Trim(Data.Read("display")));

        // A run without a display says where the controls are.
        GameHarness rehearsal({.Content = Content.Path()});
        // The order matters: clicking "agree" is what brings up the passage with "Sail". The
        // centres are kept in canvas coordinates.
        for (const std::string_view control : {"agree", "Sail"}) {
            const auto& player = rehearsal.Player();
            player.WaitUntil([&] { return player.FindTappable(control); });
            // Time passes between finding a control and measuring it, so that one still moving
            // when it first becomes tappable is not measured on its way.
            player.Pass(2s);
            _clicks.push_back(player.FindTappable(control)->Owner().WorldBounds().Center());
            player.Click(control);
        }
    }

    Process Launch(bool withDisplay = true) const { return LaunchLoggingTo(Data.Path() / "log", withDisplay); }

    Process LaunchLoggingTo(const std::filesystem::path& log, bool withDisplay = true) const {
        return {{ProgramFolder() / "corvantis", "--content", Content.Path(), "--data", Data.Path()},
                withDisplay ? _displayName : "",
                log};
    }

    /// Clicks where the terms' button and the choice will be, over and over.
    void ClickUntil(const std::function<bool()>& condition) const { ClickUntil(_clicks, condition); }

    void ClickUntil(const std::vector<Vec2>& points, const std::function<bool()>& condition) const {
        // Each round clicks every point before it asks the condition, so at least one round is
        // always played. Further choices may be made before the condition is seen to hold, so
        // tests must not count on an exact number of laps.
        WaitUntil([&] {
            for (const Vec2 point : points) {
                const Vec2 pixel = WindowCorner + Viewport(WindowSize).ToWindow().Apply(point);
                Process({"xdotool", "mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y),
                         "click", "1"},
                        _displayName, Data.Path() / "clicks")
                    .Wait();
            }
            return condition();
        });
    }

    bool Has(const std::string& file) const { return std::filesystem::exists(Data.Path() / file); }
    bool Logged(std::string_view text) const { return Has("log") && Data.Read("log").find(text) != std::string::npos; }

    /// What the next start shows.
    int SavedLaps() const {
        // Plays in-process on the real game's data folder. If the terms are still to be agreed to,
        // no lap text is found and the result is 0. Otherwise the number starts four characters
        // after the match: "Lap 12." leaves "12.", which stoi reads as 12.
        GameHarness game({.Content = Content.Path(), .Data = Data.Path()});
        game.Player().WaitUntil([&] { return game.Shows("Lap ") || game.Player().FindTappable("agree"); });
        const auto* laps = game.Player().FindTextContaining("Lap ");
        return laps ? std::stoi(laps->Content().substr(laps->Content().find("Lap ") + 4)) : 0;
    }

    // The condition is asked at once and then about every 20 ms. The deadline is looked at only
    // between calls, so a condition that blocks can overrun the two minutes.
    static void WaitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (; !condition(); std::this_thread::sleep_for(20ms)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain.");
        }
    }

    /// Makes a choice with the mouse, and returns once the game has taken it, well before it would save by itself.
    void Choose() const {
        ClickUntil([&] {
            return Has("analytics.jsonl") &&
                   Data.Read("analytics.jsonl").find("chapter_completion") != std::string::npos;
        });
    }

    /// As a player drags its corner, then waits until what the game holds stops changing.
    void Resize(const Process& game, Vec2 size) const {
        // A shell is needed to put the window's id into the command; --sync makes the search wait
        // until the window exists.
        Process(
            {"sh", "-c",
             fmt::format(R"cmd(xdotool windowsize "$(xdotool search --sync --name '^Corvantis$')" {:.0f} {:.0f})cmd",
                         size.x, size.y)},
            _displayName, Data.Path() / "clicks")
            .Wait();
        // Each reading is compared with the one a second before, and the first with 0, so it takes
        // at least two. Readings of 120, 131 and 131.2 differ by 120, 11 and 0.2, and the third
        // ends the wait.
        double last = 0;
        WaitUntil([&] {
            std::this_thread::sleep_for(1s);
            const double now = game.Resident();
            return std::abs(std::exchange(last, now) - now) < 0.5;
        });
    }

    /// Ends the virtual display, as a log-out would.
    void LoseDisplay() { _display.Stop(SIGTERM); }

    ContentCopy Content;
    // Must stay above _display, whose initializer needs its path and whose output goes into it.
    // Members die in reverse order, so the folder also outlasts that process.
    TempFolder Data;

    static constexpr Vec2 WindowSize{405, 720};

private:
    // Where a window centred on the 801x800 screen begins: (801 - 405) / 2 = 198 across and (800 -
    // 720) / 2 = 40 down. A change to the screen size below must be made here too.
    static constexpr Vec2 WindowCorner = (Vec2(801, 800) - WindowSize) / 2.f;

    LoopbackServer _server;
    // With -displayfd 1 Xvfb picks a free display and prints its number, which lands in the
    // "display" file. The exec puts Xvfb in the shell's place, so a signal to this process reaches
    // it directly. -noreset keeps the server from resetting whenever its last client, perhaps an
    // xdotool call, disconnects.
    Process _display{{"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 801x800x24 2>/dev/null"},
                     "",
                     Data.Path() / "display"};
    std::string _displayName;
    std::vector<Vec2> _clicks;
};

/// Each signal that asks a program to end: Ctrl+C, kill, a closed terminal, Ctrl+\.
class RealWindowEndedBy : public RealWindow, public testing::WithParamInterface<int> {};

TEST_P(RealWindowEndedBy, ASignalEndsTheGameOnlyOnceTheLastChoiceIsSaved) {
    auto game = Launch();
    Choose();

    // Zero means that the game caught the signal and exited by itself; death by a signal shows as
    // a negative number.
    EXPECT_EQ(game.Stop(GetParam()), 0) << Data.Read("log");
    EXPECT_THAT(Data.Read("save.json"), HasSubstr("sailed"));
    EXPECT_THAT(Data.Read("log"), testing::AllOf(HasSubstr("Game started in"), Not(HasSubstr("[error]"))));
}

INSTANTIATE_TEST_SUITE_P(EachSignal, RealWindowEndedBy, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST_F(RealWindow, ALostDisplayEndsTheGameOnlyOnceTheLastChoiceIsSaved) {
    auto game = Launch();
    Choose();

    LoseDisplay();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(Data.Read("save.json"), HasSubstr("sailed"));
    EXPECT_THAT(Data.Read("log"), HasSubstr("The display was lost"));
}

TEST_F(RealWindow, APassageThatWaitsForAChoiceCostsAlmostNoProcessorTime) {
    auto game = Launch();
    // The backslash is part of the text sought, because in a raw string it escapes nothing.
    ClickUntil([&] {
        return Has("save.json") && Data.Read("save.json").find(R"(agreement_signed\":true)") != std::string::npos;
    });
    std::this_thread::sleep_for(3s);

    const auto before = game.ProcessorTime();
    std::this_thread::sleep_for(5s);
    // A fifth of a percent of a core, or a percent in a build without optimization, as under the sanitizers.
#ifdef NDEBUG
    constexpr auto most = 10ms;
#else
    constexpr auto most = 50ms;
#endif
    EXPECT_LT(game.ProcessorTime() - before, most);
    EXPECT_EQ(game.Stop(SIGTERM), 0) << Data.Read("log");
}

TEST_F(RealWindow, WhatALargerWindowNeededIsGivenBackWhenItShrinks) {
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    GTEST_SKIP() << "The sanitizers keep what is freed for a while.";
#endif
    auto game = Launch();
    ClickUntil([&] {
        return Has("save.json") && Data.Read("save.json").find(R"(agreement_signed\":true)") != std::string::npos;
    });
    // The baseline is taken after a resize to the usual size, so both small readings follow the
    // same steps. From 100 MB, the large window must go beyond 150 and the shrunken one must end
    // below 110.
    Resize(game, WindowSize);
    const double before = game.Resident();

    Resize(game, {4000, 4000});
    const double large = game.Resident();
    EXPECT_GT(large - before, 50) << "Did the window grow?";
    Resize(game, WindowSize);
    EXPECT_LT(game.Resident() - before, 10) << before << " MB, then " << large << " MB";
    EXPECT_EQ(game.Stop(SIGTERM), 0) << Data.Read("log");
}

TEST_F(RealWindow, RetryStartsTheGameOnceTheStoryServerIsUp) {
    // A server that has come and gone leaves a port on which the connection is refused.
    const int port = LoopbackServer().Port();
    Content.SetStoryAddress(fmt::format("http://127.0.0.1:{}/story.txt", port));
    // The rehearsal has a data folder of its own, so the real game still starts on an untouched
    // one.
    const Vec2 retry = [&] {
        const TempFolder data;
        GameHarness rehearsal({.Content = Content.Path(), .Data = data.Path()});
        const auto& player = rehearsal.Player();
        player.WaitUntil([&] { return player.FindTappable("retry"); });
        player.Pass(2s);
        // The refused connection is expected here. Left in the log, its errors would fail the test
        // when it ends.
        TestLog::TakeErrors();
        return player.FindTappable("retry")->Owner().WorldBounds().Center();
    }();

    auto game = Launch();
    // The server may start only after the first attempt has failed, or the game would load at once
    // and never need the retry.
    WaitUntil([&] { return Logged("LoadAsync failed"); });
    LoopbackServer server(port);
    server.Serve("/story.txt", std::string(Story));
    ClickUntil({retry}, [&] { return Logged("Game started in"); });

    EXPECT_EQ(game.Stop(SIGTERM), 0) << Data.Read("log");
}

TEST_F(RealWindow, WithoutADisplayTheGameSaysSoAndFails) {
    // A positive status is the game's own exit with a failure, not a death by signal.
    EXPECT_GT(Launch(false).Wait(), 0);
    EXPECT_THAT(Data.Read("log"), HasSubstr("no display"));
}

TEST_F(RealWindow, ASecondGameOnTheSameDataFolderSaysSoAndTheFirstSavesOn) {
    auto first = Launch();
    // A written save shows that the first game is up and using the folder before the second one
    // starts.
    ClickUntil([&] { return Has("save.json") && Data.Read("save.json").find("sailed") != std::string::npos; });

    const TempFolder elsewhere;
    const auto inUse = [&](const std::string& log) {
        return std::filesystem::exists(elsewhere.Path() / log) &&
               elsewhere.Read(log).find("is in use by another game") != std::string::npos;
    };
    // Its log goes elsewhere, to keep it apart from the first game's, which must end without an
    // error. This game stays open with its message until it is stopped, while the playthrough
    // program below exits by itself.
    auto second = LaunchLoggingTo(elsewhere.Path() / "window log");
    WaitUntil([&] { return inUse("window log"); });
    Process player({ProgramFolder() / "playthrough", "--content", Content.Path(), "--data", Data.Path(),
                    elsewhere.Write("script.play", "tap @agree")},
                   "", elsewhere.Path() / "player log");
    EXPECT_EQ(player.Wait(), EXIT_FAILURE);
    EXPECT_TRUE(inUse("player log"));
    EXPECT_EQ(second.Stop(SIGTERM), 0);

    // Taken once both latecomers have ended, so a later change to the save can only come from the
    // first game.
    const auto saved = Data.Read("save.json");
    ClickUntil([&] { return Data.Read("save.json") != saved; });
    EXPECT_EQ(first.Stop(SIGTERM), 0);
    EXPECT_GT(SavedLaps(), 0);
    EXPECT_THAT(Data.Read("log"), Not(HasSubstr("[error]")));
}

// Each run kills the game twice, at moments of its own. Use --gtest_repeat for more, and --gtest_random_seed to replay
// the moments of a run that failed.
TEST_F(RealWindow, AGameKilledAtAnyMomentResumesFromAWholeSave) {
    const auto given = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    // Within the flag's range.
    const unsigned seed = given != 0 ? given : std::random_device{}() % 99'999 + 1;
    SCOPED_TRACE(fmt::format("--gtest_random_seed={}", seed));
    std::mt19937 random(seed);
    {
        auto game = Launch();
        // The save must exist before the rounds below, so that its first creation is not among the
        // events they watch for.
        ClickUntil([&] { return Has("save.json") && Data.Read("save.json").find("sailed") != std::string::npos; });
    }
    int laps = SavedLaps();
    ASSERT_GT(laps, 0);

    for (const bool whileWriting : {false, true}) {
        // A new watch for each round, set before the launch: nothing left over from the round
        // before can end the wait early, and no file created during start-up is missed.
        const int changes = inotify_init1(IN_CLOEXEC);
        const Base::ScopeExit closing([changes] { close(changes); });
        inotify_add_watch(changes, Data.Path().c_str(), IN_CREATE);

        auto game = Launch();
        {
            // Clicks go on in a second thread while this one picks the moment to kill. Leaving the
            // block asks that thread to stop and joins it, so no click is under way when the save
            // is read.
            const std::jthread player([&](std::stop_token stop) { ClickUntil([&] { return stop.stop_requested(); }); });
            // The only file that the game still has to create is the one that a save is first written to.
            pollfd created{changes, POLLIN};
            if (whileWriting) poll(&created, 1, 60'000);
            // The first round kills at any moment within four seconds of the launch. The second
            // waits up to a minute for a file to be created and then kills within a millisecond,
            // to hit the write itself.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (whileWriting ? 1'000 : 4'000'000)));
            EXPECT_EQ(game.Stop(SIGKILL), -SIGKILL);
        }
        // SavedLaps runs first, then the exchange stores its result and yields the old one: with 7
        // laps known and 9 saved, before is 7 and laps 9. The latest choices may be lost to the
        // kill, but never a lap that was already saved.
        const int before = std::exchange(laps, SavedLaps());
        EXPECT_GE(laps, before);
        EXPECT_THAT(SaveCopies(Data.Path()), testing::IsEmpty());
    }
}

} // namespace
} // namespace Testing
