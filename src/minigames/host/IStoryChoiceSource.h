#pragma once

#include "engine/reactive/Observable.h"
#include "story/Nodes.h"

namespace Game {

/// A screen or view on which the player picks one of the story's links.
class IStoryChoiceSource {
public:
    virtual ~IStoryChoiceSource() = default;

    /// A link that is picked while nobody listens is lost.
    virtual Engine::Observable<Corvantis::Story::Nodes::Link> ChoiceCommand() const = 0;
};

} // namespace Game
