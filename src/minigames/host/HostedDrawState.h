#pragma once

#include "engine/async/FrameLoop.h"
#include "minigames/host/MiniGameDrawState.h"
#include "minigames/host/MiniGameScreen.h"

#include <string>
#include <string_view>

namespace Corvantis::Common {
struct LocalizationData;
}

namespace Game {

/// The draw state of a mini-game whose view lives in MiniGameScreen.
class HostedDrawState : public MiniGameDrawState {
public:
    HostedDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine,
                    INavigationService& navigation, MiniService& miniService, const MiniGameScreen& screen,
                    const HudScreen& hud, const Corvantis::Common::LocalizationData& localizationData);

protected:
    /// Opens the host unless it shows that mini-game already. Null for one that is not configured.
    template <class TView>
    Engine::Task<TView*> OpenViewAsync(std::string_view gameId, Engine::CancellationToken token) {
        if (!Show(gameId)) co_return nullptr;
        co_await Machine().Loop().WaitUntil([&] { return _host.ViewOf<TView>(gameId) != nullptr; }, token);
        co_return _host.ViewOf<TView>(gameId);
    }

    std::string LocaleCode() const;

private:
    bool Show(std::string_view gameId) const;

    MiniService& _miniService;
    const MiniGameScreen& _host;
    const Corvantis::Common::LocalizationData& _localizationData;
};

} // namespace Game
