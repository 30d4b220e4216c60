#pragma once

#include "engine/draw/Geometry.h"

#include <memory>
#include <string>

namespace Engine {

/// A loaded picture, or none. Cheap to copy and safe to read from any thread; copies of one sprite are equal.
/// It holds the picture as its file does: the renderer makes pixels of it at the size at which it is shown.
class Sprite final {
public:
    Sprite() = default;
    Sprite(std::string key, Vec2 size, std::string encoded = {});

    explicit operator bool() const { return _picture != nullptr; }

    /// Empty for none.
    const std::string& Key() const;
    /// The natural size in canvas units; zero for none.
    Vec2 Size() const;
    /// The bytes of an SVG, PNG or JPEG file.
    const std::string& Encoded() const;

    bool operator==(const Sprite&) const = default;

private:
    struct Picture;

    const Picture& PictureOrBlank() const;

    std::shared_ptr<const Picture> _picture;
};

} // namespace Engine
