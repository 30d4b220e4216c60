#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Traits.h"

namespace Engine {

/// While it is enabled, blurs the pictures on its node and under it.
class BlurEffect final : public Component {
public:
    /// The radius, in canvas units, is that of the full intensity.
    explicit BlurEffect(float radius) : _radius(radius) {}

    /// From 0, where it starts, to 1.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    void Influence(Traits& traits) const override { traits.Blur += _radius * _intensity; }

    float _radius;
    float _intensity = 0;
};

} // namespace Engine
