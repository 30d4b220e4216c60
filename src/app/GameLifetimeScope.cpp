/*
 * Builds the views, board and screens of the game scene, and a child of the application scope that
 * supplies them to the gameplay services. The constructor makes the fixed nodes, and Build then
 * has Configure register everything. The screens are made during registration, under a node that
 * stays inactive until the scope exists. Adding and injecting the initializer comes last and sets
 * the game going. An exception from here reaches Bootstrap, which destroys the scene node.
 */
#include "app/GameLifetimeScope.h"

#include "app/ConfigFolder.h"
#include "app/GameInitializer.h"
#include "base/EnumText.h"
#include "base/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "minigames/cards/CardStates.h"
#include "minigames/cards/HireScreen.h"
#include "minigames/cards/InfoScreen.h"
#include "minigames/host/MiniConfig.h"
#include "minigames/host/MiniService.h"
#include "minigames/order/OrderDrawState.h"
#include "minigames/selector/CharacterSelectorExecutorState.h"
#include "minigames/selector/CharacterSelectorScreen.h"
#include "minigames/speech/SpeechDrawState.h"
#include "minigames/tweet/TweetDrawState.h"
#include "play/animations/AnimationService.h"
#include "play/commands/AnimationCommandProcessor.h"
#include "play/commands/PriceCommandProcessor.h"
#include "play/commands/ProcessCommand.h"
#include "play/commands/TimerCommandProcessor.h"
#include "play/hud/PlayerViewModel.h"
#include "play/map/MapFactory.h"
#include "play/states/StoryExecutorState.h"
#include "play/states/SwitchState.h"
#include "play/story/ChoiceRunner.h"
#include "play/story/StoryData.h"
#include "play/story/StoryPriceService.h"
#include "play/story/StoryProgress.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/ScreensConfig.h"
#include "templates/Kit.h"
#include "templates/SaveNoticeTemplate.h"
#include "templates/host/MiniTemplates.h"
#include "templates/stage/EffectTemplates.h"
#include "templates/stage/StageTemplates.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

namespace {

// Returns a reference into the configuration's own map, without a copy. A variant with no template
// throws out_of_range, which the handler for invalid_argument in RegisterViews would not catch.
const Template<BaseClosableScreen>& TemplateOf(const ScreensConfig::ScreenReference& reference, ScreenVariant variant) {
    const auto found = reference.Variants().find(variant);
    if (found != reference.Variants().end()) return found->second;
    throw std::out_of_range(
        fmt::format("Screen {} has no template for variant {}", reference.TypeName(), Base::EnumText(variant)));
}

} // namespace

// The views and the board are built from the kit, so it must be declared ahead of them. The braces
// evaluate from left to right, which makes the background first, then the characters, then the
// node for the screens.
GameLifetimeScope::GameLifetimeScope(Scope& parent, Node& scene)
    : _parent(parent),
      _scene(scene),
      _kit(parent.Resolve<Kit>()),
      _viewsConfig{BuildBackgroundView(scene, _kit), BuildCharacterView(scene, _kit), scene.AddChild("Screens")},
      _boardConfig(BuildBoard(scene, _kit)) {
    BuildSaveNotice(scene, _kit);
}

void GameLifetimeScope::Build() const {
    auto& scope = _parent.CreateChild([this](ContainerBuilder& builder) { Configure(builder); });
    // Ends the inactivity that RegisterViews began, now that the scope can serve whatever wakes.
    _viewsConfig.ScreensParent.SetActive(true);

    // Added last, because it starts the game as soon as it is injected, and every screen must be ready by then.
    _scene.Add<GameInitializer>();
    // A second injection, after the one in Configure, because the initializer was not in the scene
    // then.
    _scene.Inject(scope);
}

void GameLifetimeScope::Configure(ContainerBuilder& builder) const {
    builder.Register<MapFactory>();
    builder.RegisterValue(_viewsConfig);
    builder.Register<PlayerViewModel>(Lifetime::Scoped);
    RegisterViews(builder);
    RegisterBoard(builder);
    RegisterMini(builder);
    RegisterProcessors(builder);
    RegisterGameplay(builder);
    // Captures this object, which must therefore live until the scope is built. The temporary in
    // Bootstrap does, as it lasts to the end of its statement.
    builder.OnBuilt([this](Scope& scope) { _scene.Inject(scope); });
}

void GameLifetimeScope::RegisterViews(ContainerBuilder& builder) const {
    // Nothing under it may wake while the screens are being made.
    _viewsConfig.ScreensParent.SetActive(false);
    builder.RegisterInstance(_viewsConfig.CharacterView);
    builder.RegisterInstance(_viewsConfig.BackgroundView);

    auto& navigation = _parent.Resolve<INavigationService>();
    const auto& screens = _parent.Resolve<ScreensConfig>();
    for (const auto& reference : screens.Screens()) {
        // The template depends on the variant set for this type of screen, so one entry in the
        // configuration yields one screen, whichever variants it offers.
        const auto variant = screens.GetVariant(reference.TypeName());
        const auto& build = TemplateOf(reference, variant);
        try {
            auto& screen = build(_viewsConfig.ScreensParent);
            reference.Register(builder, screen);
            // The same screen goes to the scope and to the navigation, so both refer to one
            // object.
            navigation.RegisterScreen(screen);
        } catch (const std::invalid_argument& error) {
            Base::Log::Error("Failed to register screen {} with variant {}: {}", reference.TypeName(),
                             Base::EnumText(variant),
                             Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
            // Logged for the name of the screen and then passed on: a screen that cannot be
            // registered stops the start-up, and the game does not open without it.
            throw;
        }
    }
}

void GameLifetimeScope::RegisterBoard(ContainerBuilder& builder) const {
    builder.RegisterValue(_boardConfig);
    builder.RegisterValue(MakeAnimationConfig(_kit));
    builder.Register<AnimationService>();
    builder.RegisterValue(MakeCutsceneConfig(_kit));
    builder.Register<CutsceneService>();
}

void GameLifetimeScope::RegisterMini(ContainerBuilder& builder) const {
    // Read each time the scope is configured, so a retry after a failure reads the file again.
    const auto settings = _parent.Resolve<ConfigFolder>().Read("mini_games.json");
    builder.RegisterValue(MiniConfig::FromJson(settings, MakeMiniTemplates(_kit)));
    builder.Register<MiniService>();
    // Each route ties a name to the state that runs the minigame and the screen it uses: "hire"
    // leads to HireExecutorState and HireScreen. Screens may be shared, as "order" and "tweet" do
    // with MiniGameScreen.
    builder.RegisterValue(MiniGameRoutes{
        MiniGameRoute::To<InfoExecutorState, InfoScreen>("info"),
        MiniGameRoute::To<HireExecutorState, HireScreen>("hire"),
        MiniGameRoute::To<OrderExecutorState, MiniGameScreen>("order"),
        MiniGameRoute::To<TweetExecutorState, MiniGameScreen>("tweet"),
        MiniGameRoute::To<SpeechExecutorState, SpeechScreen>("speech"),
        MiniGameRoute::To<CharacterSelectorExecutorState, CharacterSelectorScreen>("character-selector"),
    });
}

// The three processors are registered under their common interface, so that they can be asked for
// without naming their types.
void GameLifetimeScope::RegisterProcessors(ContainerBuilder& builder) {
    builder.Register<PriceCommandProcessor>().As<ICommandProcessor>();
    builder.Register<TimerCommandProcessor>().As<ICommandProcessor>();
    builder.Register<AnimationCommandProcessor>().As<ICommandProcessor>();
    builder.Register<ProcessCommand>();
}

void GameLifetimeScope::RegisterGameplay(ContainerBuilder& builder) const {
    using Corvantis::Story::StoryEngine;

    builder.Register<StoryStateData>();
    // The story is taken from the parent while registering, not when the engine is first needed.
    // It must be loaded by then, which holds because Bootstrap awaits the application scope's
    // initialisation before it builds this one.
    builder.RegisterFactory<StoryEngine>([story = _parent.Resolve<StoryData>().Story](Scope&) {
        return std::make_shared<StoryEngine>(Base::Logger<StoryEngine>(), story);
    });
    builder.Register<StoryPriceService>(Lifetime::Scoped);
    builder.Register<ChoiceRunner>();
    builder.Register<StoryProgress>();
    builder.Register<GameplayStateMachine>();
}

} // namespace Game
