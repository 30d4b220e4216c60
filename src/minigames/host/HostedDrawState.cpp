#include "minigames/host/HostedDrawState.h"

#include "common/localization/LocalizationData.h"
#include "minigames/host/MiniService.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;

HostedDrawState::HostedDrawState(GameplayStateMachine& machine, StoryEngine& engine, INavigationService& navigation,
                                 MiniService& miniService, const MiniGameScreen& screen, const HudScreen& hud,
                                 const LocalizationData& localizationData)
    : MiniGameDrawState(machine, engine, navigation, screen, hud),
      _miniService(miniService),
      _host(screen),
      _localizationData(localizationData) {}

std::string HostedDrawState::LocaleCode() const {
    return _localizationData.CurrentOrDefault().Code;
}

bool HostedDrawState::Show(std::string_view gameId) const {
    // A host that is on its way out still has its id, but is no longer visible.
    return (_host.IsVisible() && _host.ActiveGameId() == gameId) || _miniService.Show(gameId);
}

} // namespace Game
