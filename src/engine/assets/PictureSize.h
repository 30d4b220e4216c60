#pragma once

#include "engine/draw/Geometry.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Pixels on the longest side of a picture that the game takes.
inline constexpr float LongestPictureSide = 8192;

/// The size that an SVG, PNG or JPEG file declares, without decoding it. None for anything else, and for a size with a
/// side longer than LongestPictureSide.
std::optional<Vec2> ReadPictureSize(std::string_view file);

} // namespace Engine
