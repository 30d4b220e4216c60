#pragma once

#include "engine/draw/Color.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Sprite.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

class TextLayout;

/// The `Source` part of a picture, stretched over the command's area.
struct PictureShape {
    Sprite Picture;
    Color Tint;
    /// In fractions of the picture, from its lower left corner.
    Rect Source{{0, 0}, {1, 1}};
    float CornerRadius = 0;
    /// How far a point is smeared, in the area's units.
    float Blur = 0;

    bool operator==(const PictureShape&) const = default;
};

struct PanelBorder {
    /// Lies inside the panel's area.
    float Width = 0;
    Color Tint = Colors::Clear;

    bool operator==(const PanelBorder&) const = default;
};

struct PanelShadow {
    Color Tint = Colors::Clear;
    /// How far to each side of its edge the shadow fades.
    float Blur = 0;
    Vec2 Offset{0, 0};

    bool operator==(const PanelShadow&) const = default;
};

/// A filled rectangle. A radius of half the shorter side, or more, makes a pill or a circle.
struct PanelShape {
    Color Fill;
    /// When set, the fill runs from `Fill` at the top to this at the bottom.
    std::optional<Color> BottomFill;
    float CornerRadius = 0;
    PanelBorder Border;
    PanelShadow Shadow;

    bool operator==(const PanelShape&) const = default;
};

/// Laid-out text, placed in the command's area as its style's alignments say.
struct TextShape {
    static constexpr std::size_t AllCharacters = std::numeric_limits<std::size_t>::max();

    /// Compared by identity, so keep a layout for as long as its text, style and width stay the same.
    std::shared_ptr<const TextLayout> Layout;
    Color Tint = Colors::Black;
    std::size_t VisibleCharacters = AllCharacters;

    bool operator==(const TextShape&) const = default;
};

struct DrawCommand {
    std::variant<PictureShape, PanelShape, TextShape> Shape;
    /// Where the shape lies, in its own space.
    Rect Area;
    /// From that space to the canvas. It may move, scale, mirror and turn; shear is not drawn.
    Transform ToCanvas;
    float Opacity = 1;
    /// In canvas units.
    std::optional<Rect> Clip;

    bool operator==(const DrawCommand&) const = default;
};

/// One frame, from back to front. The canvas has its origin at the lower left corner, and y up.
using DrawList = std::vector<DrawCommand>;

} // namespace Engine
