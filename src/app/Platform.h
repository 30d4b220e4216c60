#pragma once

#include "platform/curl/HttpTransfer.h"

#include <filesystem>

namespace Engine {
class IClock;
class IDevice;
class IFileSystem;
class IFontMetrics;
class IRandom;
} // namespace Engine

namespace Game {

/// The outside world, as whoever runs the application provides it. All of it must outlive the application.
struct Platform {
    Engine::IClock& Clock;
    Engine::IDevice& Device;
    Engine::IFileSystem& Files;
    Engine::IRandom& Random;
    const Engine::IFontMetrics& Fonts;
    std::filesystem::path ContentFolder;
    Engine::WebLimits Web{};
};

} // namespace Game
