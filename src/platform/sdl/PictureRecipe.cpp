#include "platform/sdl/PictureRecipe.h"

#include "base/Log.h"
#include "platform/sdl/RasterPicture.h"
#include "platform/sdl/RoundedShapes.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

/// An SVG comes out at that scale or a little above it, any other picture at that scale or up to twice its size.
Decoded Decode(const Sprite& picture, float scale, const std::stop_token& stop) {
    const std::string failure = "The picture '" + Base::Log::OutsideText(picture.Key()) + "' cannot be read";
    if (IsPngOrJpeg(picture.Encoded())) {
        try {
            auto [reduced, covered] = DecodePngOrJpeg(picture.Encoded(), picture.Key(), picture.Size(), scale, stop);
            return {std::move(reduced), covered};
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(failure + ": " + error.what());
        }
    }

    const auto file =
        Own(SDL_RWFromConstMem(picture.Encoded().data(), static_cast<int>(picture.Encoded().size())), failure);

    // The drawing keeps its own proportions inside the box, so one that is not the size that its file seems to declare
    // costs no more than the size declared. A row to spare keeps a true one at the width asked for.
    const float width = std::max(1.f, std::ceil(picture.Size().x * scale - Sliver));
    const float height = std::ceil(picture.Size().y * width / picture.Size().x) + 1;
    const auto surface =
        Own(IMG_LoadSizedSVG_RW(file.get(), static_cast<int>(width), static_cast<int>(height)), failure);
    const Vec2 covered = glm::floor(picture.Size() * width / picture.Size().x + Sliver);
    return {CopyOf(*surface), glm::clamp(covered, Vec2(1), Vec2(surface->w, surface->h))};
}

Bitmap BakePart(const PictureRecipe& recipe, const std::stop_token& stop) {
    const Vec2 natural = recipe.Picture.Size();
    const Vec2 scales = Vec2(recipe.Size) / (natural * recipe.Part.Size());
    const float largestScale = LongestDecodedSide / std::max(natural.x, natural.y);
    const auto [whole, covered] = Decode(recipe.Picture, std::min(std::max(scales.x, scales.y), largestScale), stop);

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

Bitmap Bake(const PictureRecipe& recipe, const std::stop_token& stop) {
    Bitmap bitmap = BakePart(recipe, stop);
    RoundCorners(bitmap, recipe.CornerRadius);
    if (recipe.Margin > 0) return WithMargin(bitmap, recipe.Margin);
    return bitmap;
}

} // namespace Engine
