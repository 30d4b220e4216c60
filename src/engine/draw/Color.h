#pragma once

#include <cstdint>

namespace Engine {

/// sRGB components and an opacity, each from 0 to 1, not premultiplied. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto component = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {component(16), component(8), component(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// Tints one colour with the other.
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }

    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float amount) {
    const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine
