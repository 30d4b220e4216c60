#pragma once

#include <string_view>

namespace Game {

class INavigationService;
class MiniConfig;

class MiniService final {
public:
    MiniService(INavigationService& navigationService, const MiniConfig& miniGameConfig);

    /// Opens the host screen with the view of that id, which is in lower case. False, with an error, if it has none.
    bool Show(std::string_view gameId);

private:
    INavigationService& _navigationService;
    const MiniConfig& _miniGameConfig;
};

} // namespace Game
