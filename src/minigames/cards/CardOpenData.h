#pragma once

#include "minigames/cards/InfoCard.h"

#include <vector>

namespace Game {

/// What a card screen is opened with. The screen's own type keeps the two payloads apart.
template <class TScreen>
struct CardOpenData {
    std::vector<InfoCard> Cards;
    /// The card to centre first.
    int InitialIndex = 0;

    bool operator==(const CardOpenData&) const = default;
};

using HireOpenData = CardOpenData<class HireScreen>;
using InfoOpenData = CardOpenData<class InfoScreen>;

} // namespace Game
