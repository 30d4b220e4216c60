#pragma once

#include <string_view>

namespace Corvantis::Common {

/// The base of every group of settings that is built into the game.
class ScriptableConfig {
public:
    /// The menu under which an authoring tool offers each kind of settings.
    static constexpr std::string_view AssetMenuPath = "Game/Configs/";

    virtual ~ScriptableConfig() = default;
};

} // namespace Corvantis::Common
