/*
 * Builds a map on the first request for its id and returns that one afterwards, so the parent
 * matters only on the first call.
 */
#include "play/map/MapFactory.h"

#include "play/map/Map.h"

#include <stdexcept>

namespace Game {

Map& MapFactory::Create(const std::string& mapId, Engine::Node& parent) {
    const auto build = _mapConfig.Maps().find(mapId);
    if (build == _mapConfig.Maps().end())
        throw std::invalid_argument("Map with id " + mapId + " not found in MapConfig");

    // A new id gets a null entry, which the reference below fills.
    auto& map = _pooledMaps[mapId];
    if (!map) {
        map = &build->second(parent);
        map->Owner().Inject(_objectResolver);
    }
    return *map;
}

} // namespace Game
