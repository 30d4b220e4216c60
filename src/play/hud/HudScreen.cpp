/*
 * Joins the HUD's controls to what they do: a choice tapped in the story section makes the device
 * vibrate and is passed on through a command, while the two buttons open the restart and main menu
 * screens. Construct has to supply the device before the first choice arrives.
 */
#include "play/hud/HudScreen.h"

#include "engine/device/IDevice.h"
#include "engine/ui/Button.h"
#include "play/menus/MainMenuScreen.h"
#include "play/menus/RestartScreen.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

void HudScreen::OnChoiceActionRequested(const Nodes::Link& link) {
    _device->Vibrate(10ms);
    _changeStoryPositionCommand.Execute(link);
}

void HudScreen::OnBeforeShow() {
    HiddenDisposables.Add(
        StorySection().ClickedCommand().Subscribe([this](const Nodes::Link& link) { OnChoiceActionRequested(link); }));
    // The restart button is optional, unlike the main menu button.
    if (_parts.RestartButton) {
        HiddenDisposables.Add(
            _parts.RestartButton->Clicked().Subscribe([this] { NavigationService().Open<RestartScreen>(); }));
    }
    HiddenDisposables.Add(
        _parts.MainMenuButton.Clicked().Subscribe([this] { NavigationService().Open<MainMenuScreen>(); }));
}

} // namespace Game
