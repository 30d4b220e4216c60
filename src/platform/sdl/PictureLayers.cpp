#include "platform/sdl/PictureLayers.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr std::array<float, 8> BlurLevels{0, 6, 12, 18, 24, 36, 64, 128};
constexpr float DeviationPerBlur = 0.5f;
// A blurred picture has no detail to lose, so it is baked just large enough for this deviation, in pixels.
constexpr float BakedDeviation = 1.6f;
constexpr float LongestSide = 4000;
// A large picture that is zoomed into is magnified past this, rather than baked at a size that is mostly off screen.
constexpr float MostScreenfuls = 3.3f;

PictureLayer LayerAt(int blurLevel, float opacity, const PictureShape& picture, const Placement& place,
                     Vec2 screenSize) {
    const Rect source = Transform::From({0, 1}, 0, {1, -1}).Bounds(picture.Source);
    const float deviation = BlurLevels.at(blurLevel) * DeviationPerBlur * place.PixelsPerUnit.x;
    const float radius = picture.CornerRadius * place.PixelsPerUnit.x;

    // A plain picture is baked whole, so that a crop that moves or grows needs no new pixels.
    const bool isPlain = blurLevel == 0 && radius <= 0 && place.IsUpright();
    const Vec2 size = isPlain ? place.Size / source.Size() : place.Size;
    const float detail = radius <= 0 && blurLevel > 0 ? BakedDeviation / deviation : 1;
    const float affordable = std::sqrt(MostScreenfuls * screenSize.x * screenSize.y / (size.x * size.y));
    const float scale = std::min({1.f, detail, affordable, LongestSide / std::max(size.x, size.y)});

    PictureLayer layer{.Recipe = {.Picture = picture.Picture,
                                  .Size = glm::max(Rounded(size * scale), 1),
                                  .CornerRadius = std::ceil(radius * scale),
                                  .Blur = std::ceil(deviation * scale * 4) / 4,
                                  .BlurLevel = blurLevel,
                                  .Margin = place.IsUpright() ? 0 : 1},
                       .Opacity = opacity};
    (isPlain ? layer.Part : layer.Recipe.Part) = source;
    return layer;
}

} // namespace

std::vector<PictureLayer> LayersOf(const PictureShape& picture, const Placement& place, Vec2 screenSize) {
    if (!picture.Picture || picture.Source.IsEmpty()) return {};

    const float blur = std::clamp(picture.Blur, BlurLevels.front(), BlurLevels.back());
    const auto level = static_cast<int>(std::ranges::lower_bound(BlurLevels, blur) - BlurLevels.begin());
    if (blur == BlurLevels.at(level)) return {LayerAt(level, 1, picture, place, screenSize)};

    const float weaker = BlurLevels.at(level - 1);
    return {LayerAt(level - 1, 1, picture, place, screenSize),
            LayerAt(level, (blur - weaker) / (BlurLevels.at(level) - weaker), picture, place, screenSize)};
}

} // namespace Engine
