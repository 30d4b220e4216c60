#pragma once

#include "engine/scene/Pool.h"
#include "play/animations/GameAnimation.h"

#include <map>
#include <string>

namespace Game {

class AnimationConfig;
struct BoardConfig;

class AnimationService final {
public:
    /// Throws std::invalid_argument when two animations have one name.
    AnimationService(AnimationConfig& config, BoardConfig& board);

    /// Plays a copy of its own, so plays of one animation may overlap. An unknown id is logged as an error.
    Engine::Task<> PlayAsync(std::string id, Engine::CancellationToken token = {});

private:
    std::map<std::string, Engine::Pool<GameAnimation>> _cache;
};

} // namespace Game
