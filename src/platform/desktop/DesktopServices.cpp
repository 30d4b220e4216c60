/*
 * Tells the container which desktop class stands behind each SDK interface. The config is
 * registered as a value because the journal and the remote configuration take it in their
 * constructors.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/di/ContainerBuilder.h"
#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/desktop/DesktopAnalyticsSdks.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "platform/desktop/DesktopStoreSdk.h"
#include "platform/desktop/HttpRemoteConfigSdk.h"

namespace Corvantis::Common {

using namespace Engine;

void RegisterDesktopServices(ContainerBuilder& builder, DesktopConfig config) {
    builder.RegisterValue(std::move(config));
    // Registered under its own type, which is what the three analytics SDKs ask for.
    builder.Register<AnalyticsJournal>();
    builder.Register<DesktopAppServicesSdk>().As<IAppServicesSdk>();
    builder.Register<DesktopSocialSdk>().As<ISocialSdk>();
    builder.Register<DesktopAttributionSdk>().As<IAttributionSdk>();
    builder.Register<HttpRemoteConfigSdk>().As<IRemoteConfigSdk>();
    // One class serves both interfaces, so consent and ads are registered together.
    builder.Register<DesktopAdsSdk>().As<IAdsSdk, IConsentSdk>();
    builder.Register<DesktopStoreSdk>().As<IAppUpdateSdk, IReviewSdk>();
    builder.Register<Game::DesktopNotificationCenter>().As<Game::INotificationCenter>();
}

} // namespace Corvantis::Common
