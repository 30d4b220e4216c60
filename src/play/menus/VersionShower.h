#pragma once

#include "engine/device/IDevice.h"
#include "engine/ui/Text.h"

namespace Game {

class VersionShower final : public Engine::Component {
public:
    explicit VersionShower(Engine::Text& text) : _text(text) {}

    void Construct(const Engine::IDevice& device) { _text.SetContent(device.ApplicationVersion()); }

private:
    Engine::Text& _text;
};

} // namespace Game
