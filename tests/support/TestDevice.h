/*
 * Stands in for the device with plain public members: the game reads through the interface what a
 * test has assigned, and its requests pile up in lists for the test to inspect. Nothing clears
 * those lists, so they cover the object's whole life.
 */
#pragma once

#include "engine/device/IDevice.h"

namespace Testing {

/// A device that the test sets up, and that remembers what the game asked of it.
struct TestDevice final : Engine::IDevice {
    explicit TestDevice(std::filesystem::path dataFolder = {}) : Folder(std::move(dataFolder)) {}

    Engine::DevicePlatform Platform() const override { return Kind; }
    std::string ApplicationVersion() const override { return Version; }
    std::filesystem::path DataFolder() const override { return Folder; }
    std::vector<std::string> PreferredLocales() const override { return Locales; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void Vibrate(std::chrono::milliseconds duration) override { Vibrations.push_back(duration); }
    // Hands out the member itself, so subscribers hear it when the test raises Backgrounded.
    const Base::Signal<>& GoingToBackground() const override { return Backgrounded; }

    std::filesystem::path Folder;
    Engine::DevicePlatform Kind = Engine::DevicePlatform::Desktop;
    std::string Version = "1.2.3";
    std::vector<std::string> Locales{"en"};
    std::vector<std::string> OpenedUrls;
    std::vector<std::chrono::milliseconds> Vibrations;
    Base::Signal<> Backgrounded;
};

} // namespace Testing
