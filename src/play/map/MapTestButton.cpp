#include "play/map/MapTestButton.h"

#include "engine/ui/Button.h"
#include "play/map/MapScreen.h"
#include "shell/navigation/INavigationService.h"

namespace Game {

void MapTestButton::Construct(INavigationService& navigation) {
    Keep(_button.Clicked().Subscribe([this, &navigation] {
        Forget(navigation.OpenAsync<MapScreen, MapRequestData, MapResultData>(MapRequestData::Parse(_requestData)));
    }));
}

} // namespace Game
