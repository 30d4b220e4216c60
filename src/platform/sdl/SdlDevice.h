#pragma once

#include "engine/device/IDevice.h"

#include <optional>

namespace Engine {

/// The desktop that the game runs on.
class SdlDevice final : public IDevice {
public:
    /// With no `dataFolder`, the game's folder among the user's data is used.
    SdlDevice(std::string applicationVersion, std::optional<std::filesystem::path> dataFolder);

    DevicePlatform Platform() const override { return DevicePlatform::Desktop; }
    std::string ApplicationVersion() const override { return _applicationVersion; }
    std::filesystem::path DataFolder() const override { return _dataFolder; }
    std::vector<std::string> PreferredLocales() const override;
    void OpenUrl(const std::string& url) override;
    void Vibrate(std::chrono::milliseconds) override {}
    const Base::Signal<>& GoingToBackground() const override { return _goingToBackground; }

    void EnterBackground() { _goingToBackground.Emit(); }

private:
    std::string _applicationVersion;
    std::filesystem::path _dataFolder;
    Base::Signal<> _goingToBackground;
};

} // namespace Engine
