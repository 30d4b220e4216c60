#pragma once

#include "engine/draw/Color.h"
#include "engine/draw/Geometry.h"
#include "platform/sdl/Sdl.h"

#include <glm/ext/vector_int2.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A count of pixels, or the place of one: from the upper left corner, y down.
using Pixels = glm::ivec2;

Pixels Rounded(Vec2 value);

/// Not premultiplied, and in the byte order that displays use.
struct Pixel {
    std::uint8_t B = 0;
    std::uint8_t G = 0;
    std::uint8_t R = 0;
    std::uint8_t A = 0;

    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

class Bitmap final {
public:
    explicit Bitmap(Pixels size = {0, 0}, Pixel fill = {})
        : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixels Size() const { return _size; }
    int BytesPerRow() const { return _size.x * static_cast<int>(sizeof(Pixel)); }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }

    std::span<Pixel> All() { return _pixels; }
    std::span<const Pixel> All() const { return _pixels; }

    bool operator==(const Bitmap&) const = default;

private:
    Pixels _size;
    std::vector<Pixel> _pixels;
};

Bitmap CopyOf(SDL_Surface& surface);

/// A surface that shares the bitmap's pixels, read in a 32-bit format. It must not outlive the bitmap.
SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format);

/// A part of the bitmap, pixel for pixel. What lies outside it is clear.
Bitmap Cropped(const Bitmap& bitmap, Pixels corner, Pixels size);

/// A part of the bitmap at a new size, with a further Gaussian blur of that deviation, in new pixels.
Bitmap Resampled(const Bitmap& bitmap, const Rect& part, Pixels size, float blur = 0);

} // namespace Engine
