#include "app/GameLifetimeScope.h"

#include "app/GameInitializer.h"
#include "base/EnumText.h"
#include "base/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/ScreensConfig.h"
#include "templates/Kit.h"

#include <stdexcept>

using namespace Engine;

namespace Game {
namespace {

const Template<BaseClosableScreen>& TemplateOf(const ScreensConfig::ScreenReference& reference, ScreenVariant variant) {
    const auto found = reference.Variants().find(variant);
    if (found != reference.Variants().end()) return found->second;
    throw std::out_of_range(
        fmt::format("Screen {} has no template for variant {}", reference.TypeName(), Base::EnumText(variant)));
}

} // namespace

GameLifetimeScope::GameLifetimeScope(Scope& parent, Node& scene)
    : _parent(parent), _scene(scene), _kit(parent.Resolve<Kit>()), _viewsConfig{scene.AddChild("Screens")} {}

void GameLifetimeScope::Build() const {
    auto& scope = _parent.CreateChild([this](ContainerBuilder& builder) { Configure(builder); });
    _viewsConfig.ScreensParent.SetActive(true);

    _scene.Add<GameInitializer>();
    _scene.Inject(scope);
}

void GameLifetimeScope::Configure(ContainerBuilder& builder) const {
    builder.RegisterValue(_viewsConfig);
    RegisterViews(builder);
    builder.OnBuilt([this](Scope& scope) { _scene.Inject(scope); });
}

void GameLifetimeScope::RegisterViews(ContainerBuilder& builder) const {
    // Nothing under it may wake while the screens are being made.
    _viewsConfig.ScreensParent.SetActive(false);

    auto& navigation = _parent.Resolve<INavigationService>();
    const auto& screens = _parent.Resolve<ScreensConfig>();
    for (const auto& reference : screens.Screens()) {
        const auto variant = screens.GetVariant(reference.TypeName());
        const auto& build = TemplateOf(reference, variant);
        try {
            auto& screen = build(_viewsConfig.ScreensParent);
            reference.Register(builder, screen);
            navigation.RegisterScreen(screen);
        } catch (const std::invalid_argument& error) {
            Base::Log::Error("Failed to register screen {} with variant {}: {}", reference.TypeName(),
                             Base::EnumText(variant), error.what());
            throw;
        }
    }
}

} // namespace Game
