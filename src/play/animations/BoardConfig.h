#pragma once

namespace Engine {
class Button;
class Node;
} // namespace Engine

namespace Game {

/// Where in the game scene animations and cutscenes are played.
struct BoardConfig {
    Engine::Node& AnimationsParent;
    Engine::Node& CutscenesParent;
    Engine::Button& SkipCutscenesButton;
};

} // namespace Game
