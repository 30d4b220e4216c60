#pragma once

#include "engine/draw/Geometry.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The size that an SVG, PNG or JPEG file declares, without decoding it. None for anything else.
std::optional<Vec2> ReadPictureSize(std::string_view file);

} // namespace Engine
