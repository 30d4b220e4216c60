#pragma once

#include "platform/sdl/Bitmap.h"
#include "platform/sdl/Sdl.h"

#include <cstddef>

namespace Engine {

/// Where a command's area lies in the target: an upright box of pixels, which is then mirrored from top to bottom if
/// need be, and turned clockwise about its middle.
struct Placement {
    Vec2 Center{0, 0};
    Vec2 Size{0, 0};
    Vec2 PixelsPerUnit{1, 1};
    float Degrees = 0;
    bool Mirrored = false;

    /// `toPixels` takes the area's space, whose y is up, to the target's, whose y is down.
    static Placement Of(const Rect& area, const Transform& toPixels);

    bool IsUpright() const { return Degrees == 0 && !Mirrored; }
    Vec2 Corner() const { return Center - Size / 2.f; }

    /// The place of another box, given in pixels from this one's upper left corner.
    Placement Part(Vec2 corner, Vec2 size) const;
    Placement Grown(Vec2 margin) const { return Part(-margin, Size + 2.f * margin); }
};

/// A bitmap that has been handed to a renderer.
class Texture final {
public:
    Texture(SDL_Renderer& renderer, const Bitmap& bitmap);

    Pixels Size() const { return _size; }
    std::size_t Bytes() const { return sizeof(Pixel) * _size.x * _size.y; }

    void Draw(const Placement& place, Color tint) const { Draw({{0, 0}, Vec2(_size)}, place, tint); }
    void Draw(const Rect& part, const Placement& place, Color tint) const;

    /// Fills an upright box by stretching the middle row and column, and nothing else.
    void DrawStretched(Pixels corner, Pixels size, Color tint) const;

private:
    void Prepare(Color tint, SDL_ScaleMode scaleMode) const;

    SDL_Renderer* _renderer;
    SdlPtr<SDL_Texture> _texture;
    Pixels _size;
    bool _isOpaque;
};

SDL_Rect ToSdlRect(Pixels corner, Pixels size);

} // namespace Engine
