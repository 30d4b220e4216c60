#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Contain and Cover keep the picture's aspect. What is left over, or cut off, is shared out as the node's pivot says.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture. Without one it draws nothing.
class Image final : public FillableGraphic {
public:
    explicit Image(Sprite picture = {}, ImageFit fit = ImageFit::Contain, const Color& tint = Colors::White)
        : FillableGraphic(tint), _picture(std::move(picture)), _fit(fit) {}

    const Sprite& Picture() const { return _picture; }
    void SetPicture(Sprite picture) { _picture = std::move(picture); }

    ImageFit Fitting() const { return _fit; }

    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }

private:
    void OnDraw(const Brush& brush) const override;

    Sprite _picture;
    ImageFit _fit;
    float _cornerRadius = 0;
};

} // namespace Engine
