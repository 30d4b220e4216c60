/*
 * Declares the card screen that draws scores as pooled bars, built on the hooks that CardScreen
 * offers for closing and for showing values.
 */
#pragma once

#include "engine/scene/Pool.h"
#include "minigames/cards/CardScreen.h"

namespace Game {

class SteppedBar;

/// Cards whose scores, such as "Strength: 3/5", are bars.
class HireScreen final : public CardScreen<HireOpenData> {
public:
    struct Parts {
        CardScreenParts Cards;
        Engine::Template<SteppedBar> StarredEntryPrefab;
        Engine::Node& StarredParent;
    };

    explicit HireScreen(const Parts& parts);

private:
    void OnClose() override;
    std::vector<CardValue> ShowValues(std::vector<CardValue> values) override;

    void AddStars(const std::string& label, int score);
    void ClearStars();

    Engine::Pool<SteppedBar> _starredPool;
    // Bars now in use, kept so that ClearStars can give them back to the pool.
    std::vector<SteppedBar*> _starredEntries;
};

} // namespace Game
