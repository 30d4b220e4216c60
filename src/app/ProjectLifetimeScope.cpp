#include "app/ProjectLifetimeScope.h"

#include "common/CommonDiExtensions.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IDevice.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/json/JsonReader.h"
#include "platform/desktop/DesktopServices.h"
#include "shell/Curtain.h"
#include "shell/GameFactory.h"
#include "shell/navigation/NavigationService.h"
#include "shell/settings/DummyData.h"
#include "shell/settings/ProjectConfig.h"
#include "templates/Screens.h"

using namespace Corvantis::Common;
using namespace Engine;

namespace Game {

template <class Config>
Config ProjectLifetimeScope::Load(std::string_view file) const {
    return JsonReader::ReadFile(_platform.Files, _platform.ContentFolder / "config" / file).As<Config>();
}

void ProjectLifetimeScope::Configure(ContainerBuilder& builder) const {
    SetupEnvironment(builder);
    builder.Register<MessageBus>();
    RegisterCommon(builder);
    builder.Register<GameFactory>(Lifetime::Scoped);
    builder.Register<NavigationService>().As<INavigationService>();
    builder.RegisterInstance(_curtain);
    RegisterConfigs(builder);
    RegisterDummy(builder);
}

void ProjectLifetimeScope::SetupEnvironment(ContainerBuilder& builder) const {
    RegisterDesktopServices(builder, DesktopConfig::Load(_platform.Files, _platform.ContentFolder / "config"));
}

void ProjectLifetimeScope::RegisterCommon(ContainerBuilder& builder) const {
    CommonDiExtensions::RegisterCommon(builder, CommonConfigs::Load(_platform.Files, _platform.ContentFolder / "config",
                                                                    _platform.Device.DataFolder()));
}

void ProjectLifetimeScope::RegisterConfigs(ContainerBuilder& builder) const {
    builder.RegisterValue(MakeScreensConfig(_kit)).As<IRemotable>();
}

void ProjectLifetimeScope::RegisterDummy(ContainerBuilder& builder) const {
    builder.RegisterValue(Load<ProjectConfig>("project.json")).As<IRemotable>();
    builder.Register<DummyData>();
    builder.Register<DummySaveData>().As<ISaveData>();
}

} // namespace Game
