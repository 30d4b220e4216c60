#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace Game {

/// Something that the story can play once, by name.
class GameAnimation : public Engine::Component {
public:
    const std::string& Id() const { return Owner().Name(); }

    virtual Engine::Task<> PlayAsync(Engine::CancellationToken token) = 0;
    /// Ends the running play as cancelled.
    void Stop() const { _play.Cancel(); }

protected:
    /// Activates the node, unless the token is cancelled already. The play waits with the token that this returns.
    Engine::CancellationToken BeginPlay(const Engine::CancellationToken& token) {
        token.ThrowIfCancellationRequested();
        _play = Engine::CancellationTokenSource::Linked({token});
        Owner().SetActive(true);
        return _play.Token();
    }

private:
    Engine::CancellationTokenSource _play;
};

} // namespace Game
