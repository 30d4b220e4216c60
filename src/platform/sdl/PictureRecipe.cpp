#include "platform/sdl/PictureRecipe.h"

#include "platform/sdl/RoundedShapes.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Engine {
namespace {

constexpr float LongestDecodedSide = 4096;

SDL_Surface* DecodeSurface(const Sprite& picture, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(picture.Encoded().data(), static_cast<int>(picture.Encoded().size())), &SDL_RWclose);
    if (!file) return nullptr;
    if (!IMG_isPNG(file.get()) && !IMG_isJPG(file.get())) return IMG_LoadSizedSVG_RW(file.get(), width, 0);

    // These decoders are set up on first use, which is not safe on two threads at once.
    static std::mutex decoders;
    const std::scoped_lock lock(decoders);
    return IMG_Load_RW(file.get(), SDL_FALSE);
}

/// An SVG comes out at that scale, any other picture at its own size.
Bitmap Decode(const Sprite& picture, float scale) {
    const std::string failure = "The picture '" + picture.Key() + "' cannot be read";
    const int width = std::max(1, Rounded(picture.Size() * scale).x);
    return CopyOf(*Own(DecodeSurface(picture, width), failure));
}

/// Drops a last row or column that a drawing covers only in part, as it would show as a seam.
Vec2 CoveredSize(const Bitmap& decoded, Vec2 naturalSize) {
    const Vec2 size(decoded.Size());
    const float scale = std::min(size.x / naturalSize.x, size.y / naturalSize.y);
    return glm::max(glm::floor(naturalSize * scale + 0.01f), 1.f);
}

Bitmap BakePart(const PictureRecipe& recipe) {
    const Vec2 natural = recipe.Picture.Size();
    const Vec2 scales = Vec2(recipe.Size) / (natural * recipe.Part.Size());
    // Half a pixel more, so that rounding never leaves the drawing short of the size.
    const float scale = std::max(scales.x, scales.y + 0.5f / natural.x);
    const Bitmap whole = Decode(recipe.Picture, std::min(scale, LongestDecodedSide / std::max(natural.x, natural.y)));

    const Vec2 covered = CoveredSize(whole, natural);
    const Rect part{recipe.Part.Min * covered, recipe.Part.Max * covered};
    const Vec2 spare = part.Size() - Vec2(recipe.Size);
    const bool fitsAsItIs = std::min(spare.x, spare.y) > -0.01f && std::max(spare.x, spare.y) < 2.5f;
    if (fitsAsItIs && recipe.Blur == 0) return Cropped(whole, Pixels(part.Min + spare / 2.f), recipe.Size);
    return Resampled(whole, part, recipe.Size, recipe.Blur);
}

/// The margin is clear, but has the colour of the edge, since filtering mixes the two.
Bitmap WithMargin(const Bitmap& bitmap, int margin) {
    Bitmap padded(bitmap.Size() + 2 * margin);
    for (int y = 0; y < padded.Size().y; ++y) {
        for (int x = 0; x < padded.Size().x; ++x) {
            const Pixels place = Pixels(x, y) - margin;
            const Pixels nearest = glm::clamp(place, Pixels(0), bitmap.Size() - 1);
            padded.At(x, y) = bitmap.At(nearest.x, nearest.y);
            if (place != nearest) padded.At(x, y).A = 0;
        }
    }
    return padded;
}

} // namespace

bool PictureRecipe::LooksLike(const PictureRecipe& other) const {
    const Vec2 shift = glm::abs(Part.Min - other.Part.Min) + glm::abs(Part.Max - other.Part.Max);
    return Picture == other.Picture && shift.x + shift.y < 0.01f && BlurLevel == other.BlurLevel &&
           (CornerRadius > 0) == (other.CornerRadius > 0);
}

Bitmap Bake(const PictureRecipe& recipe) {
    Bitmap bitmap = BakePart(recipe);
    RoundCorners(bitmap, recipe.CornerRadius);
    if (recipe.Margin > 0) return WithMargin(bitmap, recipe.Margin);
    return bitmap;
}

} // namespace Engine
