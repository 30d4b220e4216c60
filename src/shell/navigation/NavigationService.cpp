/*
 * Keeps a stack of the shown screens by type, and a map that finds the screen for a type. Opening
 * hides the top, puts the new type last and then waits until that screen has closed. Closing one
 * takes its type off the stack first, then waits for the leaving motion and closes it. Types go on
 * the stack only after they were found in the map, so looking up a stack entry succeeds.
 */
#include "shell/navigation/NavigationService.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/async/FrameLoop.h"
#include "shell/screens/BaseScreen.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

std::string NameOf(ScreenType type) {
    return type ? Base::FullTypeName(*type) : "";
}

} // namespace

void NavigationService::RegisterScreen(IClosableScreen& screen) {
    screen.AttachTo(*this);
    _screensMap.emplace(typeid(screen), &screen);
    // The base class becomes a second key, except for BaseScreen, which many screens may share.
    // Where several screens have one base, emplace leaves the key with the first registered.
    if (screen.BaseType() != typeid(BaseScreen)) _screensMap.emplace(screen.BaseType(), &screen);
    PutAway(screen);
}

Task<> NavigationService::CloseAsync(ScreenType type, bool animate) {
    if (!IsShown(type)) {
        const auto base = BaseOf(type);
        if (!IsShown(base)) {
            for (const auto missing : {type, base})
                Base::Log::Error("{} can't close. Not found View.", NameOf(missing));
            co_return;
        }
        type = base;
    }
    // Previous also shows the screen below, and refuses when this one is the only one.
    if (_shownScreens.back() == *type) co_return co_await Previous(false);

    auto& screen = *_screensMap.at(*type);
    std::erase(_shownScreens, *type);
    co_await screen.HideAsync(animate);
    screen.Close();
}

Task<> NavigationService::CloseIfShown(ScreenType type) {
    if (IsShown(type)) co_await SuppressCancellation(CloseAsync(type, true));
}

void NavigationService::CloseAll() {
    // A screen may also stand under its base class, and is closed only once.
    for (const auto& [type, screen] : _screensMap)
        if (type == typeid(*screen)) PutAway(*screen);
    _shownScreens.clear();
}

Task<> NavigationService::Previous(bool /*animate*/) {
    if (_shownScreens.size() < 2) {
        Base::Log::Error("Can't open previous screen because there is no one");
        co_return;
    }
    auto& current = Top();
    _shownScreens.pop_back();

    co_await current.HideAsync(true);
    current.Close();
    // Looked up only now: while the screen was leaving, another may have opened or the one below may have closed.
    if (!_shownScreens.empty() && Top().Visibility().Value() == ScreenVisibility::Hidden)
        co_await Top().ShowAsync(true);
}

IClosableScreen* NavigationService::FindToOpen(ScreenType type) const {
    if (const auto found = _screensMap.find(*type); found != _screensMap.end()) return found->second;
    Base::Log::Error("{} can't open. Not found View.", NameOf(type));
    return nullptr;
}

Task<> NavigationService::OpenScreen(ScreenType type, bool animate, Joining joining, Opening open) {
    auto* screen = FindToOpen(type);
    if (!screen) co_return;

    // Without animation there is no motion to wait for, so Open can return with the new screen on
    // top.
    if (!_shownScreens.empty()) co_await Top().HideAsync(false);
    const bool wasShown = std::erase(_shownScreens, *type) > 0;
    // With A and B shown, closing B takes it off the stack at once, but its state stays Open until
    // the motion ends. Opening B in that time gives wasShown false and wasLeaving true. Both cases
    // end the former opening first, which releases whoever awaits it.
    const bool wasLeaving = !wasShown && screen->State().Value() == ScreenState::Open;
    if (wasShown || wasLeaving) PutAway(*screen);

    if (joining == Joining::BeforeOpening) AddShown(type);
    open(*screen);
    if (joining == Joining::AfterOpening) AddShown(type);

    // Only a new motion cancels the leaving one, whose end would close the screen again.
    co_await screen->ShowAsync(animate || wasLeaving);
    co_await screen->State().WaitFor(ScreenState::Closed);
}

void NavigationService::Start(Task<> task) {
    _loop.Forget(std::move(task));
}

bool NavigationService::IsShown(ScreenType type) const {
    return type && std::ranges::count(_shownScreens, std::type_index(*type)) > 0;
}

void NavigationService::AddShown(ScreenType type) {
    if (!IsShown(type)) _shownScreens.emplace_back(*type);
}

// Lets a screen that was opened by its base class be closed by its own. Null for an unregistered
// type, or one that is not the screen's own class.
ScreenType NavigationService::BaseOf(ScreenType type) const {
    const auto found = _screensMap.find(*type);
    if (found == _screensMap.end()) return nullptr;
    const auto& screen = *found->second;
    return typeid(screen) == *type ? &screen.BaseType() : nullptr;
}

void NavigationService::PutAway(IClosableScreen& screen) {
    Start(screen.HideAsync(false));
    screen.Close();
}

} // namespace Game
