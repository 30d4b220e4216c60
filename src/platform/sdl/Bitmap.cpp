/*
 * Converts between float colours, byte pixels and SDL surfaces, and cuts or resizes bitmaps.
 * Resampled treats the two axes apart: TapsAlong lists the weighted old pixels behind each new
 * column and row, then each new row is mixed first from old rows and then across columns.
 */
#include "platform/sdl/Bitmap.h"

#include <glm/common.hpp>
#include <glm/ext/vector_float4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::clamp(component, 0.f, 1.f) * 255 + 0.5f);
}

struct Tap {
    int Index = 0;
    float Weight = 0;
};

/// For each of `count` new pixels along one axis, the old ones that it is mixed from.
std::vector<std::vector<Tap>> TapsAlong(int oldCount, float from, float to, int count, float blur) {
    // Taps stay within the part, so that its neighbours in the bitmap do not bleed in: a part from
    // 2 to 5.5 uses old pixels 2 to 5.
    const int first = std::clamp(static_cast<int>(from), 0, oldCount - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to)) - 1, first, oldCount - 1);
    const float step = (to - from) / static_cast<float>(count);
    const float deviation = blur * step;
    // When shrinking, the reach grows with the step so that no old pixel is skipped. Three
    // deviations hold nearly all of a Gaussian.
    const float reach = std::max({1.f, step, 3 * deviation});
    const auto weightAt = [&](float distance) {
        return blur > 0 ? std::exp(-distance * distance / (2 * deviation * deviation)) : 1 - std::abs(distance) / reach;
    };

    std::vector<std::vector<Tap>> taps(count);
    for (int i = 0; i < count; ++i) {
        // Pixel centres lie at halves. Going from 4 pixels to 2 the step is 2, so new pixel 0 is
        // centred at 0.5, midway between old pixels 0 and 1.
        const float center = from + (static_cast<float>(i) + 0.5f) * step - 0.5f;
        float total = 0;
        for (float old = std::ceil(center - reach); old <= center + reach; ++old) {
            taps[i].push_back({std::clamp(static_cast<int>(old), first, last), weightAt(old - center)});
            total += taps[i].back().Weight;
        }
        // With weights that add up to 1, a flat colour stays flat, also at the edges, where
        // clamping repeats a pixel.
        for (Tap& tap : taps[i]) tap.Weight /= total;
    }
    return taps;
}

// Colours are mixed premultiplied, or clear pixels would darken their neighbours.
glm::vec4 Premultiplied(Pixel pixel) {
    return glm::vec4(pixel.R, pixel.G, pixel.B, 255) * static_cast<float>(pixel.A);
}

Pixel FromPremultiplied(glm::vec4 mix) {
    if (mix.w <= 0) return {};
    // Colour over w cancels the alpha and leaves a share of 255; w itself is 255 times the alpha
    // byte, hence the second divisor.
    return Pixel::From({mix.x / mix.w, mix.y / mix.w, mix.z / mix.w, mix.w / (255 * 255)});
}

} // namespace

Pixels Rounded(Vec2 value) {
    // Converting a float beyond the range of int is undefined, so it is clamped first. Halves go
    // up: -1.5 gives -1.
    constexpr float farAway = 1e6f;
    return Pixels(glm::floor(glm::clamp(value, -farAway, farAway) + 0.5f));
}

Pixel Pixel::From(Color color) {
    return {ToByte(color.B), ToByte(color.G), ToByte(color.R), ToByte(color.A)};
}

Color Pixel::ToColor() const {
    return Color::Hex(R << 16 | G << 8 | B, static_cast<float>(A) / 255);
}

Bitmap CopyOf(SDL_Surface& surface) {
    Bitmap bitmap({surface.w, surface.h});
    // Blending onto the clear bitmap would darken half-clear pixels. The caller's surface keeps
    // this mode afterwards.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, SurfaceOver(bitmap, SDL_PIXELFORMAT_BGRA32).get(), nullptr) != 0)
        throw SdlError("A surface cannot be copied");
    return bitmap;
}

SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.All().data(), bitmap.Size().x, bitmap.Size().y, 32,
                                                  bitmap.BytesPerRow(), format),
               "A surface cannot be made");
}

Bitmap Cropped(const Bitmap& bitmap, Pixels corner, Pixels size) {
    Bitmap part(size);
    const Pixels from = glm::max(corner, 0);
    const Pixels to = glm::min(corner + size, bitmap.Size());
    // The test on x matters for a part wholly beside the bitmap, where At would be asked for
    // pixels outside a row.
    for (int y = from.y; y < to.y && from.x < to.x; ++y)
        std::copy_n(&bitmap.At(from.x, y), to.x - from.x, &part.At(from.x - corner.x, y - corner.y));
    return part;
}

Bitmap Resampled(const Bitmap& bitmap, const Rect& part, Pixels size, float blur) {
    const auto columns = TapsAlong(bitmap.Size().x, part.Min.x, part.Max.x, size.x, blur);
    const auto rows = TapsAlong(bitmap.Size().y, part.Min.y, part.Max.y, size.y, blur);

    Bitmap result(size);
    std::vector<glm::vec4> row(bitmap.Size().x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(row, glm::vec4(0));
        for (const Tap tap : rows[y])
            for (int x = 0; x < bitmap.Size().x; ++x) row[x] += Premultiplied(bitmap.At(x, tap.Index)) * tap.Weight;

        for (int x = 0; x < size.x; ++x) {
            glm::vec4 mix(0);
            for (const Tap tap : columns[x]) mix += row[tap.Index] * tap.Weight;
            result.At(x, y) = FromPremultiplied(mix);
        }
    }
    return result;
}

} // namespace Engine
