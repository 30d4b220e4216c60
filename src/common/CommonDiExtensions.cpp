/*
 * Tells the container which settings, services and start-up steps make up the shared part of the
 * game. RegisterCommon is the way in and calls one helper per area; the helpers register settings
 * as values, services under their interfaces, and steps as IGameInitializable. No step is run
 * here, but the order of the calls matters, because steps run in the order of registration unless
 * a dependency moves one later.
 */
#include "common/CommonDiExtensions.h"

#include "common/ads/MobileAdsService.h"
#include "common/analytics/AdsAnalyticsLoggingSystem.h"
#include "common/analytics/AnalyticsProviders.h"
#include "common/analytics/AnalyticsSaveData.h"
#include "common/analytics/AnalyticsService.h"
#include "common/analytics/AnalyticsSessionSystem.h"
#include "common/loader/LoaderService.h"
#include "common/localization/LocalizationInitializeSystem.h"
#include "common/localization/LocalizationService.h"
#include "common/plugins/PluginSystems.h"
#include "common/remote/PopulateConfigsSystem.h"
#include "common/remote/RemoteConfigService.h"
#include "common/review/AndroidReviewService.h"
#include "common/save/AutoSaveSystem.h"
#include "common/save/FileSaveService.h"
#include "common/save/SaveInitializationSaveSystem.h"
#include "common/update/AppUpdateSystem.h"
#include "engine/di/ContainerBuilder.h"

namespace Corvantis::Common::CommonDiExtensions {

using namespace Engine;

namespace {

void RegisterEnvironment(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.RegisterValue(configs.EnvironmentConfig);
}

// These are the first steps registered, so they lead the start-up. PluginsConfig goes in by its
// Social and Attribution sections, so a class can ask for just the one it needs.
void RegisterPlugins(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.Register<AppServicesInitializationSystem>().As<IGameInitializable>();
    builder.RegisterValue(configs.PluginsConfig.Social);
    builder.Register<SocialSdkInitializationSystem>().As<IGameInitializable>();
    builder.Register<AdsSdkInitializationSystem>().As<IGameInitializable>();
    builder.RegisterValue(configs.PluginsConfig.Attribution);
    builder.Register<AttributionInitializationSystem>().As<IGameInitializable>();
}

void RegisterAppUpdate(ContainerBuilder& builder) {
    builder.Register<AppUpdateSystem>().As<IGameInitializable>();
}

void RegisterSave(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.RegisterValue(configs.SaveConfig);
    builder.Register<SaveData>();
    builder.Register<FileSaveService>().As<ISaveService>();
    // Registered ahead of SaveInitializationSaveSystem, so it runs first unless it depends on that
    // step.
    builder.Register<AutoSaveSystem>().As<IGameInitializable>();
    builder.Register<SaveInitializationSaveSystem>().As<IGameInitializable>();
}

void RegisterLocalization(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.RegisterValue(configs.LocalizationConfig);
    builder.Register<LocalizationData>();
    builder.Register<LocalizationService>().As<ILocalizationService>();
    builder.Register<LocalizationInitializeSystem>().As<IGameInitializable>();
}

void RegisterLoader(ContainerBuilder& builder) {
    builder.Register<LoaderService>().As<ILoaderService>();
}

void RegisterRemote(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.RegisterValue(configs.RemoteConfig);
    builder.Register<RemoteConfigService>().As<IRemoteService>();
    // Stands before PopulateConfigsSystem, so swapping the two lines would leave their order to
    // dependencies alone.
    builder.Register<RemoteConfigInitializationSystem>().As<IGameInitializable>();
    builder.Register<PopulateConfigsSystem>().As<IGameInitializable>();
}

void RegisterAnalytics(ContainerBuilder& builder) {
    builder.Register<AnalyticsData>();
    builder.Register<AnalyticsSaveData>().As<ISaveData>();
    builder.Register<AppAnalyticsProvider>().As<IAnalyticsProvider>();
    builder.Register<SocialAnalyticsProvider>().As<IAnalyticsProvider>();
    builder.Register<AttributionAnalyticsProvider>().As<IAnalyticsProvider>();
    builder.Register<AnalyticsService>().As<IAnalyticsService>();
    builder.Register<AnalyticsSessionSystem>().As<IGameInitializable>();
    builder.Register<AdsAnalyticsLoggingSystem>().As<IGameInitializable>();
}

void RegisterAds(ContainerBuilder& builder, const CommonConfigs& configs) {
    builder.RegisterValue(configs.AdsConfig);
    // One registration carries both interfaces, so the class is the ads service and a start-up
    // step too. It is the last step registered.
    builder.Register<MobileAdsService>().As<IAdsService, IGameInitializable>();
}

void RegisterReview(ContainerBuilder& builder) {
    builder.Register<AndroidReviewService>().As<IReviewService>();
}

} // namespace

void RegisterCommon(ContainerBuilder& builder, const CommonConfigs& configs) {
    // The whole settings object is registered besides the sections that the helpers pick from it,
    // so a class can depend on either.
    builder.RegisterValue(configs);
    // Moving a call can change the start-up order: plugins, app update, saving, localization,
    // remote settings, analytics, ads. The environment, loader and review helpers register no
    // step, so their place does not affect it.
    RegisterEnvironment(builder, configs);
    RegisterPlugins(builder, configs);
    RegisterAppUpdate(builder);
    RegisterSave(builder, configs);
    RegisterLocalization(builder, configs);
    RegisterLoader(builder);
    RegisterRemote(builder, configs);
    RegisterAnalytics(builder);
    RegisterAds(builder, configs);
    RegisterReview(builder);
}

} // namespace Corvantis::Common::CommonDiExtensions
