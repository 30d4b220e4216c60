/*
 * Shows a hire card's scored values as bars from a pool and leaves the rest to the base class,
 * handing the bars back before the next values and on closing.
 */
#include "minigames/cards/HireScreen.h"

#include "minigames/cards/CardConventions.h"
#include "play/hud/SteppedBar.h"

namespace Game {

HireScreen::HireScreen(const Parts& parts)
    : CardScreen(parts.Cards, CardConventions::HireTag), _starredPool(parts.StarredEntryPrefab, parts.StarredParent) {}

void HireScreen::OnClose() {
    CardScreen::OnClose();
    ClearStars();
}

std::vector<CardValue> HireScreen::ShowValues(std::vector<CardValue> values) {
    ClearStars();
    std::vector<CardValue> others;
    for (auto& value : values) {
        // "Strength: 3/5" becomes a bar labelled Strength at 3, while "Origin: North" stays a
        // paragraph.
        if (const auto score = value.Score())
            AddStars(value.Label.value_or(""), *score);
        else
            others.push_back(std::move(value));
    }
    return others;
}

void HireScreen::AddStars(const std::string& label, int score) {
    auto& bar = _starredPool.Get();
    bar.SetLabel(label);
    bar.SetValue(score);
    _starredEntries.push_back(&bar);
}

void HireScreen::ClearStars() {
    _starredPool.ReleaseAll(_starredEntries);
}

} // namespace Game
