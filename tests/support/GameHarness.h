#pragma once

#include "app/Application.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/SystemRandom.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SurfaceRenderer.h"
#include "support/ContentCopy.h"
#include "support/ManualClock.h"
#include "support/SceneDriver.h"
#include "support/TestDevice.h"

#include <optional>

namespace Testing {

struct GameOptions {
    std::filesystem::path Content = ContentFolder();
    /// By default a fresh temporary folder.
    std::optional<std::filesystem::path> Data;
    std::string Language = "en";
    /// Of the window that there would be, in pixels.
    int Width = 540;
    int Height = 960;
    /// Runs each frame, which it may time, or show somewhere else.
    std::function<void(Game::Application&, Engine::IRenderer&)> RunFrame = &Game::Application::RunFrame;
    Engine::WebLimits Web{};
};

/// The real application with no display, on a manual clock.
class GameHarness {
public:
    explicit GameHarness(GameOptions options = {});

    /// Valid until the next relaunch.
    const SceneDriver& Player() const { return *_player; }
    /// What the player is looking at: the curtain while it is opaque, else the top screen. Null between two screens.
    const Engine::Node* Top() const;
    /// The texts of Top, and of whatever floats above the screens, such as an open list.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view part) const;
    void WaitFor(std::string_view part) const;
    /// Until the top screen is opaque, and it and its texts have stood still, kept their opacity and typed nothing more
    /// for three frames.
    void Settle();

    /// Each quits in order. The next launch finds the same data folder.
    void Quit();
    void Relaunch();

    void SavePicture(const std::filesystem::path& file) { _renderer.SavePng(file); }
    void SetFrameTime(Engine::Seconds time) { _frameTime = time; }
    Engine::Scope& Services() { return *_game->Services(); }
    bool IsDataFolderInUse() const { return _game->IsDataFolderInUse(); }
    TestDevice& Device() { return _device; }
    Engine::Locales& Locales() { return _game->Locales(); }

private:
    void Step();
    struct Stance {
        Engine::Rect Bounds;
        float Opacity = 1;
        std::size_t Typed = 0;
        bool operator==(const Stance&) const = default;
    };
    /// Where the top screen and each of its texts on screen stand, how opaque they are and how much is typed.
    std::vector<Stance> Pose() const;

    GameOptions _options;
    TempFolder _freshData;
    ManualClock _clock;
    Engine::Seconds _frameTime = ManualClock::FrameTime;
    TestDevice _device;
    Engine::DiskFileSystem _files;
    Engine::SystemRandom _random{1};
    Engine::SdlFonts _fonts;
    Engine::SurfaceRenderer _renderer;
    std::optional<Game::Application> _game;
    std::optional<SceneDriver> _player;
};

} // namespace Testing
