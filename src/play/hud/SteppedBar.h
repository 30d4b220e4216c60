#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Text;
}

namespace Game {

/// A value of n lights the first n - 1 items, so a template draws the first step itself, always lit.
class SteppedBar final : public Engine::Component {
public:
    struct Parts {
        std::vector<Engine::Node*> Items;
        Engine::Text* Label = nullptr;
        std::string Format = "{0}";
    };

    explicit SteppedBar(Parts parts) : _parts(std::move(parts)) {}

    int Value() const { return _count; }
    void SetValue(int value);
    void SetLabel(std::string_view label) const;

private:
    Parts _parts;
    int _count = 0;
};

} // namespace Game
