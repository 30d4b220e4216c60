#pragma once

#include "engine/draw/Sprite.h"
#include "play/hud/StoryVariableBind.h"

#include <map>

namespace Engine {
class Image;
}

namespace Game {

/// An icon that follows the story's rating: by the range in which a number lies, or by a text's exact value.
class HudRatingFeature final : public Engine::Component {
public:
    enum class RatingType { NumberPercentage = 0, ValueStrict = 1 };

    struct Parts {
        Engine::Image& Icon;
        NumberStoryVariableBind& RatingBinder;
        RatingType Type = RatingType::NumberPercentage;
        /// Each picture stands for the values below its threshold, and the last also for all the higher ones.
        std::map<int, Engine::Sprite> PercentageDictionary;
        StringStoryVariableBind* StrictBinder = nullptr;
        std::map<std::string, Engine::Sprite> StrictDictionary;
        /// Without one, the binder keeps its own variable.
        std::optional<std::string> RatingVariableId;
    };

    explicit HudRatingFeature(Parts parts) : _parts(std::move(parts)) {}

    /// Also chooses the icon for the value.
    std::string RatingFormatter(double value, const std::string& format) const;

private:
    void OnCreated() override;
    void OnStart() override;
    void ShowStrictIcon(const std::string& value) const;

    Parts _parts;
};

} // namespace Game
