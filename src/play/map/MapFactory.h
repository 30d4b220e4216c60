#pragma once

#include "common/ScriptableConfig.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace Game {

class Map;

class MapConfig final : public Corvantis::Common::ScriptableConfig {
public:
    using Templates = std::map<std::string, Engine::Template<Map>>;

    explicit MapConfig(Templates maps) : _maps(std::move(maps)) {}

    /// By map id.
    const Templates& Maps() const { return _maps; }

private:
    Templates _maps;
};

class MapFactory final {
public:
    MapFactory(Engine::Scope& objectResolver, const MapConfig& mapConfig)
        : _objectResolver(objectResolver), _mapConfig(mapConfig) {}

    /// Builds each map once, and gives that one from then on. Throws std::invalid_argument for an unknown id.
    Map& Create(const std::string& mapId, Engine::Node& parent);

private:
    Engine::Scope& _objectResolver;
    const MapConfig& _mapConfig;
    std::map<std::string, Map*> _pooledMaps;
};

} // namespace Game
