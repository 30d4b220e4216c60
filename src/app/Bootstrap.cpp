/*
 * Takes the application scope through its start-up while the curtain shows progress, then builds
 * the game scene beneath the curtain. False and an exception both end in Application showing a
 * failure on the curtain.
 */
#include "app/Bootstrap.h"

#include "app/GameLifetimeScope.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "common/CommonDiExtensions.h"
#include "engine/device/IClock.h"
#include "engine/device/IDevice.h"
#include "engine/scene/Scene.h"
#include "shell/Curtain.h"

namespace Game {

using namespace Engine;

Task<bool> Bootstrap::Run() const {
    _scope.Resolve<IDevice>().InitializeHaptics();

    auto& curtain = _scope.Resolve<Curtain>();
    co_await curtain.Show(false, true);
    // Not awaited, so the bar creeps towards 0.6 while the services initialise.
    curtain.Forget(curtain.ApplyProgress(0.6f, 12s));
    if (!co_await Corvantis::Common::CommonDiExtensions::InitializeAsync(_scope, true)) co_return false;

    Base::Log::Info("Bootstrapping started...");
    const auto& clock = _scope.Resolve<IClock>();
    const auto started = clock.Monotonic();
    curtain.Forget(curtain.Reveal());
    co_await curtain.ApplyProgress(1);
    Base::Log::Info("Bootstrapping finished");

    auto& gameScene = _scope.Resolve<Scene>().Root().AddChild("Game");
    // The game node was added after the curtain, which must come last again to stay on top.
    curtain.Owner().SetAsLastSibling();
    try {
        GameLifetimeScope(_scope, gameScene).Build();
    } catch (...) {
        // What was built of it would show over the curtain's message, and would stay once a retry builds it anew.
        gameScene.Destroy();
        throw;
    }
    Base::Log::Info("Game started in {}s", Base::NumberText((clock.Monotonic() - started).count(), "0.##"));
    co_return true;
}

} // namespace Game
