#pragma once

#include "engine/draw/Color.h"
#include "engine/draw/Geometry.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Engine {

/// Something that is drawn in its node's rectangle. Its tint does not reach the node's children: see CanvasGroup.
class Graphic : public Component {
public:
    const Color& Tint() const { return _tint; }

    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

protected:
    explicit Graphic(const Color& tint) : _tint(tint) {}

private:
    Color _tint;
};

/// A graphic that can serve as a progress bar.
class FillableGraphic : public Graphic {
public:
    /// How much of it is shown, from the left: 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }

protected:
    using Graphic::Graphic;

    bool IsBlank() const { return Alpha() <= 0 || _fillAmount <= 0; }
    Rect FilledPart(const Rect& whole) const { return {whole.Min, whole.PointAt({_fillAmount, 1})}; }

private:
    float _fillAmount = 1;
};

} // namespace Engine
