#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
}

namespace Game {

class INavigationService;

/// Opens the map screen with a description of its own.
class MapTestButton final : public Engine::Component {
public:
    MapTestButton(Engine::Button& button, std::string requestData)
        : _button(button), _requestData(std::move(requestData)) {}

    void Construct(INavigationService& navigation);

private:
    Engine::Button& _button;
    std::string _requestData;
};

} // namespace Game
