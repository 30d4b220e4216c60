#pragma once

#include "shell/screens/BaseScreen.h"

namespace Game {

/// All that it does is done by the widgets on its template.
class MainMenuScreen final : public BaseScreen {
public:
    explicit MainMenuScreen(const ScreenParts& screen) : BaseScreen(screen) {}
};

} // namespace Game
