#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class ContentCatalogue;
class Image;
} // namespace Engine

namespace Game {

enum class CharacterSide { Left = 0, Right = 1, Center = 2 };

constexpr auto EnumNames(CharacterSide) {
    using enum CharacterSide;
    return std::array{std::pair{Left, "Left"}, std::pair{Right, "Right"}, std::pair{Center, "Center"}};
}

/// The one portrait on the stage. However requests overlap, the last one is what remains; those that it overtakes end
/// without error. With a cancelled token nothing begins, but only a later request stops one that has begun.
class CharacterView final : public Engine::Component {
public:
    struct Parts {
        Engine::Image& Left;
        /// Serves the centre too.
        Engine::Image& Right;
        const Engine::ContentCatalogue& Catalogue;
    };

    explicit CharacterView(const Parts& parts) : _parts(parts) {}

    const std::optional<std::string>& CurrentCharacter() const { return _currentCharacter; }

    /// Ids that are alike up to their first underscore are expressions of one character, and cross-fade in place.
    /// The id last asked for does nothing, whatever the side.
    Engine::Task<> ShowAsync(std::optional<std::string> characterId, CharacterSide side, bool animate = true,
                             Engine::CancellationToken token = {});
    Engine::Task<> HideAsync(bool animate, Engine::CancellationToken token = {});
    void Clear();

private:
    void OnCreated() override;

    bool IsStanding(const std::string& characterId, CharacterSide side) const;
    Engine::Task<> ChangeExpression(std::string characterId, CharacterSide side);
    Engine::Task<> ChangeCharacter(std::string characterId, CharacterSide side, bool animate);

    Engine::Task<> SetSprite(CharacterSide side, std::string characterId, bool fade);
    Engine::Task<> ShowInternal(CharacterSide side, bool animate);
    Engine::Task<> HideInternal(bool animate);

    Engine::Image& ImageFor(CharacterSide side) const;
    Engine::Sprite PictureOf(const std::string& characterId) const;

    Parts _parts;
    /// Ahead of the current one while the portrait before it is still leaving.
    std::optional<std::string> _requestedCharacter;
    std::optional<std::string> _currentCharacter;
    /// Set until the portrait has wholly left, so that an interrupted exit is finished by the next request.
    std::optional<CharacterSide> _currentSide;
    Engine::MotionHandle _slideMotion;
    Engine::MotionHandle _imageMotion;
};

} // namespace Game
