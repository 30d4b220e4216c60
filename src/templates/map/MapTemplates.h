#pragma once

#include "play/map/MapFactory.h"
#include "play/map/MapScreen.h"

namespace Game {

class Kit;

MapScreen& BuildMapScreen(Engine::Node& parent, const Kit& kit);
MapConfig MakeMapConfig(const Kit& kit);

/// A button in a column that opens a tour of the country.
void AddMapButton(Engine::Node& column, const Kit& kit);

} // namespace Game
