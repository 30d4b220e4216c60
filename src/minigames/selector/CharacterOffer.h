#pragma once

#include "minigames/selector/CharacterSelection.h"
#include "story/StoryEngine.h"

namespace Game {

/// The characters that a selector passage offers, by way of its "male" and "female" links.
struct CharacterOffer {
    struct Group {
        /// From the selector passage to the gender's passage.
        Corvantis::Story::Nodes::Link GenderLink;
        /// Each is shown as its character's id.
        std::vector<Corvantis::Story::Nodes::Link> CharacterLinks;
    };

    Group Male;
    Group Female;

    /// Walks through both gender passages, and leaves the engine at the end of the selector passage.
    /// Throws Base::InvalidOperation for passages that are not written as a selector's.
    static CharacterOffer Collect(Corvantis::Story::StoryEngine& engine);

    CharacterSelectorPayload ToPayload() const;
    const Group& Of(Gender gender) const { return gender == Gender::Male ? Male : Female; }
};

} // namespace Game
