#pragma once

#include "base/Signal.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// `Editor` is a run inside an authoring tool, where the SDKs that need a real device are left alone.
enum class DevicePlatform { Android, IPhone, Desktop, Editor };

/// The phone or computer that the game runs on. Main thread only.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual DevicePlatform Platform() const = 0;
    virtual std::string ApplicationVersion() const = 0;

    /// Where the game keeps what must outlive a run.
    virtual std::filesystem::path DataFolder() const = 0;

    /// The player's languages, best first, as codes such as "en-GB" or "de".
    virtual std::vector<std::string> PreferredLocales() const = 0;

    /// Opens a page in the system's browser. A page that cannot be opened is the browser's affair.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Readies the motor, once, so that the first pulse is not late.
    virtual void InitializeHaptics() {}
    /// A haptic pulse; nothing on a device without a motor.
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;

    /// Raised as the game leaves the screen. The system may end it from then on without another word.
    virtual const Base::Signal<>& GoingToBackground() const = 0;
};

} // namespace Engine
