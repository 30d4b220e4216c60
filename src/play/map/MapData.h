#pragma once

#include <map>
#include <set>
#include <string>

namespace Game {

/// Kept for the run, and not saved.
struct MapData {
    /// By map id, the objects that a later opening shows at once.
    std::map<std::string, std::set<std::string>> RevealedObjects;
};

} // namespace Game
