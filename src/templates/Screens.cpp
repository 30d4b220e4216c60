#include "templates/Screens.h"

#include "templates/Kit.h"

namespace Game {

ScreensConfig MakeScreensConfig(const Kit& /*kit*/) {
    return ScreensConfig({});
}

} // namespace Game
