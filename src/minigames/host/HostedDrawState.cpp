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

std::string HostedDrawState::TextOf(const NodeId& id, const StorySnapshot* snapshot) const {
    const auto locale = _localizationData.CurrentLocale.Value().value_or(LocaleId::Default());
    return Story().LocalizedTextFor(id, locale.Code, snapshot);
}

std::string HostedDrawState::Joined(const std::vector<Nodes::Text>& texts, const StorySnapshot* snapshot) const {
    std::string joined;
    for (const auto& text : texts) joined += TextOf(text.Id, snapshot);
    return joined;
}

bool HostedDrawState::Show(std::string_view gameId) const {
    // A host that is on its way out still has its id, but is no longer visible.
    return (_host.IsVisible() && _host.ActiveGameId() == gameId) || _miniService.Show(gameId);
}

} // namespace Game
