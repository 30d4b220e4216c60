#pragma once

#include "base/OrderedMap.h"
#include "common/save/ISaveData.h"
#include "story/Ids.h"

#include <string>
#include <variant>
#include <vector>

namespace Game {

struct StoryData;

/// Saves the resume point, never the engine's live state.
class StorySaveData final : public Corvantis::Common::ISaveData {
public:
    using Value = std::variant<double, bool, std::string>;

    explicit StorySaveData(StoryData& storyData);

    void Default() override;
    void Save() override;
    void Load() override;

    Corvantis::Common::SaveRecordType Type() const override { return {"Game.Features.Story.Data.StorySaveData"}; }
    Engine::Json ToJson() const override;
    Engine::Json LeftOut() const override;
    void Populate(const Engine::JsonReader& json) override;

    Corvantis::Story::PassageId PassageId;
    /// By name, with its sigil.
    Base::OrderedMap<std::string, Value> Variables;
    std::string BackgroundId;
    /// The price commands that the saved wallet has paid already, so that the resume point charges only the others.
    /// Written only when there are any.
    std::vector<Corvantis::Story::NodeId> PaidPrices;
    /// Saves of an earlier build say only that every top-level price of the passage has been paid. Written only then.
    bool PricesPaid = false;

private:
    StoryData& _storyData;
};

} // namespace Game
