#pragma once

#include "shell/navigation/INavigationService.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Engine {
class FrameLoop;
}

namespace Game {

/// Holds the screens without owning them: it must not be used once their scene is gone.
class NavigationService final : public INavigationService {
public:
    explicit NavigationService(Engine::FrameLoop& loop) : _loop(loop) {}

    using INavigationService::CloseAsync;

    void RegisterScreen(IClosableScreen& screen) override;
    Engine::Task<> CloseAsync(ScreenType type, bool animate) override;
    Engine::Task<> CloseIfShown(ScreenType type) override;
    void CloseAll() override;
    Engine::Task<> Previous(bool animate) override;

private:
    IClosableScreen* FindToOpen(ScreenType type) const override;
    Engine::Task<> OpenScreen(ScreenType type, bool animate, Joining joining, Opening open) override;
    void Start(Engine::Task<> task) override;

    IClosableScreen& Top() const { return *_screensMap.at(_shownScreens.back()); }
    bool IsShown(ScreenType type) const;
    void AddShown(ScreenType type);
    ScreenType BaseOf(ScreenType type) const;
    void PutAway(IClosableScreen& screen);

    Engine::FrameLoop& _loop;
    std::map<std::type_index, IClosableScreen*> _screensMap;
    /// Under the types that they were opened as. The last is the top.
    std::vector<std::type_index> _shownScreens;
};

} // namespace Game
