/*
 * Lists the game's screens for navigation, pairing each variant with a builder bound to the kit.
 * The bound builders keep a pointer to the kit, so it must outlive the returned configuration.
 */
#include "templates/Screens.h"

#include "templates/Kit.h"
#include "templates/cards/CardTemplates.h"
#include "templates/host/MiniGameScreenTemplate.h"
#include "templates/hud/HudTemplate.h"
#include "templates/map/MapTemplates.h"
#include "templates/menus/MenuTemplates.h"
#include "templates/selector/CharacterSelectorTemplate.h"
#include "templates/speech/SpeechScreenTemplate.h"

namespace Game {
namespace {

using Reference = ScreensConfig::ScreenReference;

// The screen type is deduced from the builder's return type, so an entry in the list names just
// the builder.
template <class TScreen>
Reference OneVariant(Engine::Template<TScreen> build) {
    return Reference::Of<TScreen>({{ScreenVariant::Default, std::move(build)}});
}

} // namespace

// A screen needs an entry here to be part of the configuration. Builders listed as variants of one
// screen must return that same screen type.
ScreensConfig MakeScreensConfig(const Kit& kit) {
    return ScreensConfig({
        OneVariant(kit.Bind(BuildHudScreen)),
        OneVariant(kit.Bind(BuildTermsScreen)),
        OneVariant(kit.Bind(BuildRestartScreen)),
        Reference::Of<MainMenuScreen>({{ScreenVariant::Default, kit.Bind(BuildMainMenuScreen)},
                                       {ScreenVariant::A, kit.Bind(BuildCompactMainMenuScreen)}}),
        OneVariant(kit.Bind(BuildTimerScreen)),
        OneVariant(kit.Bind(BuildMapScreen)),
        OneVariant(kit.Bind(BuildHireScreen)),
        OneVariant(kit.Bind(BuildInfoScreen)),
        OneVariant(kit.Bind(BuildCharacterSelectorScreen)),
        OneVariant(kit.Bind(BuildMiniGameScreen)),
        OneVariant(kit.Bind(BuildSpeechScreen)),
    });
}

} // namespace Game
