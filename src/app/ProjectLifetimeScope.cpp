/*
 * Fills a container builder with the services, settings and state that the whole run shares.
 * Configure is the entry point: it prepares the environment and the common services, then goes
 * through the settings and the wallet, dummy, story and timer groups. JSON settings are read while
 * registering, so a bad file ends the start-up before any later registration is made. Several
 * classes share an interface such as ISaveData or IRemotable, which is why the order of the calls
 * matters.
 */
#include "app/ProjectLifetimeScope.h"

#include "common/CommonDiExtensions.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IDevice.h"
#include "engine/di/ContainerBuilder.h"
#include "minigames/cards/InfoStoryValidator.h"
#include "platform/desktop/DesktopServices.h"
#include "play/analytics/AnalyticsData.h"
#include "play/map/MapData.h"
#include "play/menus/TermsConfig.h"
#include "play/notifications/AndroidNotificationService.h"
#include "play/states/RestartState.h"
#include "play/story/StoryConfig.h"
#include "play/story/StoryData.h"
#include "play/story/StoryInitializationSystem.h"
#include "play/story/StorySaveData.h"
#include "play/timers/TimerSaveData.h"
#include "play/timers/TimerService.h"
#include "play/wallet/WalletConfig.h"
#include "play/wallet/WalletData.h"
#include "play/wallet/WalletSaveData.h"
#include "play/wallet/WalletService.h"
#include "shell/Curtain.h"
#include "shell/GameFactory.h"
#include "shell/navigation/NavigationService.h"
#include "shell/settings/DummyData.h"
#include "shell/settings/ProjectConfig.h"
#include "templates/Screens.h"
#include "templates/map/MapTemplates.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Engine;

// Moving a group also moves its place in the save file: the ISaveData classes registered in these
// methods come in the order wallet, dummy, story, timer.
void ProjectLifetimeScope::Configure(ContainerBuilder& builder) const {
    SetupEnvironment(builder);
    builder.Register<MessageBus>();
    RegisterCommon(builder);
    // Names its lifetime, while the other registrations by type here take the builder's default.
    builder.Register<GameFactory>(Lifetime::Scoped);
    builder.Register<NavigationService>().As<INavigationService>();
    builder.Register<AndroidNotificationService>().As<INotificationService>();
    // Passes on the reference that the constructor took, so the curtain's owner must keep it alive
    // for as long as the container is used.
    builder.RegisterInstance(_curtain);
    RegisterConfigs(builder);
    RegisterWallet(builder);
    RegisterDummy(builder);
    RegisterStory(builder);
    RegisterTimer(builder);
    builder.Register<Game::AnalyticsData>();
    builder.Register<MapData>();
}

void ProjectLifetimeScope::SetupEnvironment(ContainerBuilder& builder) const {
    builder.RegisterValue(_config);
    RegisterDesktopServices(builder, DesktopConfig::Load(_config.Files, _config.Path));
}

void ProjectLifetimeScope::RegisterCommon(ContainerBuilder& builder) const {
    // The data folder is asked of the device at once, so the device must be able to answer before
    // Configure runs.
    CommonDiExtensions::RegisterCommon(builder,
                                       CommonConfigs::Load(_config.Files, _config.Path, _platform.Device.DataFolder()));
}

// Screens and map settings are made from the kit, the other two from JSON files. Only the screens
// are also offered as IRemotable.
void ProjectLifetimeScope::RegisterConfigs(ContainerBuilder& builder) const {
    builder.RegisterValue(MakeScreensConfig(_kit)).As<IRemotable>();
    builder.RegisterValue(MakeMapConfig(_kit));
    builder.RegisterValue(_config.Read("terms.json").As<TermsConfig>());
    builder.RegisterValue(_config.Read("restart.json").As<RestartConfig>());
}

// The settings are read at once, while the classes registered by type are left for the container
// to construct. The dummy and story groups follow the same pattern.
void ProjectLifetimeScope::RegisterWallet(ContainerBuilder& builder) const {
    builder.RegisterValue(_config.Read("wallet.json").As<WalletConfig>()).As<IRemotable>();
    builder.Register<WalletData>();
    builder.Register<WalletSaveData>().As<ISaveData>();
    builder.Register<WalletService>();
}

void ProjectLifetimeScope::RegisterDummy(ContainerBuilder& builder) const {
    builder.RegisterValue(_config.Read("project.json").As<ProjectConfig>()).As<IRemotable>();
    builder.Register<DummyData>();
    builder.Register<DummySaveData>().As<ISaveData>();
}

void ProjectLifetimeScope::RegisterStory(ContainerBuilder& builder) const {
    builder.RegisterValue(_config.Read("stories.json").As<StoryConfig>()).As<IRemotable>();
    builder.Register<StoryData>();
    builder.Register<StorySaveData>().As<ISaveData>();
    // Binds the validator from the cards minigame to the interface, so story code need not know
    // that minigame.
    builder.Register<InfoStoryValidator>().As<IStoryValidator>();
    builder.Register<StoryInitializationSystem>().As<IGameInitializable>();
}

// Static because it reads neither the config folder nor the kit.
void ProjectLifetimeScope::RegisterTimer(ContainerBuilder& builder) {
    builder.Register<TimerData>();
    builder.Register<TimerChecks>();
    builder.Register<TimerSaveData>().As<ISaveData>();
    builder.Register<TimerService>().As<ITimerService>();
}

} // namespace Game
