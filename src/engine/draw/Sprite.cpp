/*
 * Keeps a picture's key, size and file bytes in one constant shared block, so sprites built
 * separately from equal data still compare unequal.
 */
#include "engine/draw/Sprite.h"

#include <utility>

namespace Engine {

struct Sprite::Picture {
    std::string Key;
    Vec2 Size{0, 0};
    std::string Encoded;
};

Sprite::Sprite(std::string key, Vec2 size, std::string encoded)
    : _picture(std::make_shared<const Picture>(Picture{std::move(key), size, std::move(encoded)})) {}

const std::string& Sprite::Key() const {
    return PictureOrBlank().Key;
}

Vec2 Sprite::Size() const {
    return PictureOrBlank().Size;
}

const std::string& Sprite::Encoded() const {
    return PictureOrBlank().Encoded;
}

const Sprite::Picture& Sprite::PictureOrBlank() const {
    // Static because Key and Encoded return references into it.
    static const Picture blank;
    return _picture ? *_picture : blank;
}

} // namespace Engine
