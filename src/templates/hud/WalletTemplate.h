#pragma once

#include "engine/draw/Geometry.h"

#include <string_view>

namespace Engine {
class Image;
class Node;
class Text;
} // namespace Engine

namespace Game {

class Kit;

struct Counter {
    static constexpr Engine::Vec2 Size{216, 88};

    Engine::Image& Icon;
    Engine::Text& Amount;
};

/// A pill in the header row, counted from the right. The wallet takes the places 0 and 1.
Counter AddCounter(Engine::Node& screen, const Kit& kit, std::string_view icon, int place);

/// The two currency counters, in the upper right corner.
void AddWallet(Engine::Node& screen, const Kit& kit);

} // namespace Game
