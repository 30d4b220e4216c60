#pragma once

#include "platform/sdl/Bitmap.h"

#include <stop_token>
#include <string_view>

namespace Engine {

/// A PNG or JPEG as it is decoded: reduced by a whole factor while its rows come in, so that a large file never
/// costs more than its reduced pixels and a row or two of its own.
struct RasterPicture {
    Bitmap Reduced;
    /// The whole picture in reduced pixels, a last row or column that lies in part outside it included.
    Vec2 Covered;
};

bool IsPngOrJpeg(std::string_view file);

/// Decodes the file at about that scale of its own size, or above it. Safe on any thread, and on several at once.
/// Before anything is allocated, the size that the file's decoder reads must be `checkedSize`, the size that the
/// picture was accepted with; else, for a broken file, and once a stop is requested, it throws an error that says
/// why. What the decoder warns of goes to the log, after the picture's key.
RasterPicture DecodePngOrJpeg(std::string_view file, std::string_view key, Vec2 checkedSize, float scale,
                              std::stop_token stop);

} // namespace Engine
