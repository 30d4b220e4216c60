#pragma once

#include "common/ScriptableConfig.h"
#include "play/animations/GameAnimation.h"

#include <string>
#include <vector>

namespace Game {

class AnimationConfig final : public Corvantis::Common::ScriptableConfig {
public:
    struct Prefab {
        /// What the story calls the animation, and what each copy's node is named.
        std::string Name;
        /// Turns an empty node into a copy of the animation.
        std::function<GameAnimation&(Engine::Node&)> Dress;
    };

    explicit AnimationConfig(std::vector<Prefab> prefabs) : _prefabs(std::move(prefabs)) {}

    const std::vector<Prefab>& AnimationPrefabs() const { return _prefabs; }

private:
    std::vector<Prefab> _prefabs;
};

} // namespace Game
