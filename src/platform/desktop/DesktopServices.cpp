#include "platform/desktop/DesktopServices.h"

#include "engine/di/ContainerBuilder.h"
#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/desktop/DesktopAnalyticsSdks.h"
#include "platform/desktop/DesktopStoreSdk.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/desktop/HttpRemoteConfigSdk.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemRandom.h"

namespace Corvantis::Common {

using namespace Engine;

void RegisterDesktopServices(ContainerBuilder& builder, DesktopConfig config) {
    builder.Register<SystemClock>().As<IClock>();
    builder.Register<DiskFileSystem>().As<IFileSystem>();
    builder.Register<SystemRandom>().As<IRandom>();

    builder.RegisterValue(std::move(config));
    builder.Register<AnalyticsJournal>();
    builder.Register<DesktopAppServicesSdk>().As<IAppServicesSdk>();
    builder.Register<DesktopSocialSdk>().As<ISocialSdk>();
    builder.Register<DesktopAttributionSdk>().As<IAttributionSdk>();
    builder.Register<HttpRemoteConfigSdk>().As<IRemoteConfigSdk>();
    builder.Register<DesktopAdsSdk>().As<IAdsSdk, IConsentSdk>();
    builder.Register<DesktopStoreSdk>().As<IAppUpdateSdk, IReviewSdk>();
}

} // namespace Corvantis::Common
