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
/// Trimming this little off a drawing is less noticeable than the softness of resampling it.
constexpr float MostPixelsTrimmed = 2.5f;
/// Less than this much of a pixel is a rounding error.
constexpr float Sliver = 0.01f;

struct Decoded {
    Bitmap Whole;
    /// Without a last row or column that a drawing covers only in part, as that would show as a seam.
    Vec2 CoveredSize;
};

/// An SVG comes out at that scale or a little above it, any other picture at its own size.
Decoded Decode(const Sprite& picture, float scale) {
    const std::string failure = "The picture '" + picture.Key() + "' cannot be read";
    const auto file =
        Own(SDL_RWFromConstMem(picture.Encoded().data(), static_cast<int>(picture.Encoded().size())), failure);

    if (IMG_isPNG(file.get()) || IMG_isJPG(file.get())) {
        // These decoders are set up on first use, which is not safe on two threads at once.
        static std::mutex decoders;
        const std::scoped_lock lock(decoders);
        const auto surface = Own(IMG_Load_RW(file.get(), SDL_FALSE), failure);
        return {CopyOf(*surface), Vec2(surface->w, surface->h)};
    }

    // The drawing keeps its own proportions inside the box, so one that is not the size that its file seems to declare
    // costs no more than the size declared. A row to spare keeps a true one at the width asked for.
    const float width = std::max(1.f, std::ceil(picture.Size().x * scale - Sliver));
    const float height = std::ceil(picture.Size().y * width / picture.Size().x) + 1;
    const auto surface =
        Own(IMG_LoadSizedSVG_RW(file.get(), static_cast<int>(width), static_cast<int>(height)), failure);
    const Vec2 covered = glm::floor(picture.Size() * width / picture.Size().x + Sliver);
    return {CopyOf(*surface), glm::clamp(covered, Vec2(1), Vec2(surface->w, surface->h))};
}

Bitmap BakePart(const PictureRecipe& recipe) {
    const Vec2 natural = recipe.Picture.Size();
    const Vec2 scales = Vec2(recipe.Size) / (natural * recipe.Part.Size());
    const float largestScale = LongestDecodedSide / std::max(natural.x, natural.y);
    const auto [whole, covered] = Decode(recipe.Picture, std::min(std::max(scales.x, scales.y), largestScale));

    const Rect part{recipe.Part.Min * covered, recipe.Part.Max * covered};
    const Vec2 spare = part.Size() - Vec2(recipe.Size);
    const bool fitsAsItIs = std::min(spare.x, spare.y) > -Sliver && std::max(spare.x, spare.y) < MostPixelsTrimmed;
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
