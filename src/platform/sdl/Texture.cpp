/*
 * Uploads a bitmap to an SDL renderer and draws it in boxes of pixels. Placement::Of reduces a
 * transform to a centre, size, turn and mirroring, and Draw picks its path from that: an upright
 * box is rounded and trimmed to the clip, any other goes to SDL whole. DrawStretched cuts each
 * axis into slices instead. Both call Prepare first, because tint, blending and scaling are state
 * that stays on the SDL texture.
 */
#include "platform/sdl/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// In degrees. Smaller turns count as none, so that rounding noise does not cost a box the upright
// path.
constexpr float SmallestTurn = 0.01f;

struct Slice {
    int From = 0;
    int Length = 0;
    int To = 0;
    int StretchedLength = 0;
};

// Length 9 stretched to 30 from 100 gives caps of 4 at 100 and 126, with pixel 4 filling the 22
// between. Caps and middle add up to the length only when it is odd. At equal lengths one slice
// holds everything, and TrimToClip refuses the two empty ones.
std::array<Slice, 3> SlicesAlong(int length, int start, int stretchedLength) {
    if (length == stretchedLength) return {Slice{0, length, start, length}};
    const int cap = length / 2;
    return {{{0, cap, start, cap},
             {cap, 1, start + cap, stretchedLength - 2 * cap},
             {cap + 1, cap, start + stretchedLength - cap, cap}}};
}

/// Along one axis, keeps only what lands inside the clip. Of a box larger than the window, the software renderer would
/// first stretch the whole into a picture of its own, which for a long enough box it cannot even make.
bool TrimToClip(Slice& slice, int clip, int clipLength) {
    const int start = std::max(slice.To, clip);
    const int end = std::min(slice.To + slice.StretchedLength, clip + clipLength);
    if (end <= start) return false;
    // A slice that is not stretched keeps its pixels where they were; a stretched one is a single row or column.
    if (slice.Length == slice.StretchedLength) {
        slice.From += start - slice.To;
        slice.Length = end - start;
    } else if (slice.Length != 1) {
        return true;
    }
    slice.To = start;
    slice.StretchedLength = end - start;
    return true;
}

/// Along one axis, drops the whole source pixels that would land outside the clip. The software renderer would scale
/// all of a zoomed picture before it threw most of it away.
void TrimToClip(int& from, int& fromLength, int& to, int& toLength, int clip, int clipLength) {
    // With 10 pixels drawn 100 long from -35 and a clip of 0 to 50, pixels 3 to 8 stay and land
    // from -5 to 55. The box must overlap the clip, or no positive length is left.
    const double scale = static_cast<double>(toLength) / fromLength;
    const int first = std::max(0, static_cast<int>(std::floor((clip - to) / scale)));
    const int end = std::min(fromLength, static_cast<int>(std::ceil((clip + clipLength - to) / scale)));
    const auto landing = [scale](int pixel) { return static_cast<int>(std::lround(pixel * scale)); };
    from += first;
    fromLength = end - first;
    to += landing(first);
    toLength = landing(end) - landing(first);
}

} // namespace

SDL_Rect ToSdlRect(Pixels corner, Pixels size) {
    return {corner.x, corner.y, size.x, size.y};
}

// Taking y up to y down makes the determinant negative, so a positive one means mirrored.
Placement Placement::Of(const Rect& area, const Transform& toPixels) {
    const float scaleX = glm::length(toPixels.AxisX);
    // The determinant is the change in area, so dividing it by the x scale gives the y scale; a
    // collapsed x axis gives 0 instead of a division by zero.
    const Vec2 scale(scaleX, scaleX > 0 ? std::abs(toPixels.Determinant()) / scaleX : 0);
    const float degrees = glm::degrees(std::atan2(toPixels.AxisX.y, toPixels.AxisX.x));
    return {toPixels.Apply(area.Center()), area.Size() * scale, scale, std::abs(degrees) < SmallestTurn ? 0 : degrees,
            toPixels.Determinant() > 0};
}

Placement Placement::Part(Vec2 corner, Vec2 size) const {
    Placement part = *this;
    // The offset between the two middles is found in the unturned box, then mirrored and turned.
    // In a box 10 wide, a part 4 wide at 2 has its middle at 4, so the offset is -1.
    part.Center = Transform::From(Center, Degrees, {1, Mirrored ? -1 : 1}).Apply(corner + (size - Size) / 2.f);
    part.Size = size;
    return part;
}

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap)
    : _renderer(&renderer),
      _texture(Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.Size().x,
                                     bitmap.Size().y),
                   "A texture cannot be made")),
      _size(bitmap.Size()),
      _isOpaque(std::ranges::all_of(bitmap.All(), [](Pixel pixel) { return pixel.A == 255; })) {
    SDL_UpdateTexture(_texture.get(), nullptr, bitmap.All().data(), bitmap.BytesPerRow());
}

void Texture::Draw(const Rect& part, const Placement& place, Color tint) const {
    // The size is settled first, at one pixel or more, so that the corner can then be clamped to
    // keep the part inside the texture.
    const Pixels partSize = glm::clamp(Rounded(part.Size()), Pixels(1), _size);
    SDL_Rect from = ToSdlRect(glm::clamp(Rounded(part.Min), Pixels(0), _size - partSize), partSize);
    Prepare(tint, SDL_ScaleModeLinear);

    if (place.IsUpright()) {
        SDL_Rect to = ToSdlRect(Rounded(place.Corner()), Rounded(place.Size));
        SDL_Rect clip{};
        SDL_RenderGetClipRect(_renderer, &clip);
        // TrimToClip divides by the box's scale and needs an overlap, so empty and unseen boxes
        // must leave here.
        if (SDL_RectEmpty(&to) || !SDL_HasIntersection(&to, &clip)) return;
        TrimToClip(from.x, from.w, to.x, to.w, clip.x, clip.w);
        TrimToClip(from.y, from.h, to.y, to.h, clip.y, clip.h);
        SDL_RenderCopy(_renderer, _texture.get(), &from, &to);
        return;
    }
    const Vec2 size(Rounded(place.Size));
    const SDL_FRect to{place.Center.x - size.x / 2, place.Center.y - size.y / 2, size.x, size.y};
    SDL_RenderCopyExF(_renderer, _texture.get(), &from, &to, place.Degrees, nullptr,
                      place.Mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Texture::DrawStretched(Pixels corner, Pixels size, Color tint) const {
    // Nearest scaling keeps the stretched middle row and column from blending with the caps beside
    // them.
    Prepare(tint, SDL_ScaleModeNearest);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    // SDL gives an empty rectangle when no clip is set; the viewport then bounds the trim.
    if (SDL_RectEmpty(&clip)) SDL_RenderGetViewport(_renderer, &clip);
    for (Slice row : SlicesAlong(_size.y, corner.y, size.y)) {
        if (!TrimToClip(row, clip.y, clip.h)) continue;
        for (Slice column : SlicesAlong(_size.x, corner.x, size.x)) {
            if (!TrimToClip(column, clip.x, clip.w)) continue;
            const SDL_Rect from{column.From, row.From, column.Length, row.Length};
            const SDL_Rect to{column.To, row.To, column.StretchedLength, row.StretchedLength};
            if (!SDL_RectEmpty(&to)) SDL_RenderCopy(_renderer, _texture.get(), &from, &to);
        }
    }
}

void Texture::Prepare(Color tint, SDL_ScaleMode scaleMode) const {
    const Pixel factor = Pixel::From(tint);
    SDL_SetTextureColorMod(_texture.get(), factor.R, factor.G, factor.B);
    SDL_SetTextureAlphaMod(_texture.get(), factor.A);
    // Blending can be skipped only when neither the bitmap nor the tint lets anything through.
    SDL_SetTextureBlendMode(_texture.get(), _isOpaque && factor.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture.get(), scaleMode);
}

} // namespace Engine
