/*
 * Builds the terms, restart and timer dialogs and two forms of the main menu. Each builder makes a
 * screen node, fills a column from top to bottom and then adds the screen's component with
 * references to the buttons and texts it needs. The order of the AddChild calls is therefore the
 * order in the column. Both menus share their items and the version line, and differ in the frame
 * around them, the animation and the back button.
 */
#include "templates/menus/MenuTemplates.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "play/menus/LanguageSwitchDropDown.h"
#include "play/menus/VersionShower.h"
#include "templates/CurtainTemplate.h"
#include "templates/Kit.h"
#include "templates/map/MapTemplates.h"

namespace Game {

using namespace Engine;

namespace {

// The subject is the stem of two entries: "terms" leads to "terms_title" and "terms_message", so a
// new dialog needs both. The tint applies to the picture alone; white is passed for the crest, and
// a theme color for the icons.
void AddHeading(Node& column, const Kit& kit, std::string_view picture, const std::string& subject, const Color& tint) {
    kit.AddPicture(column.AddChild("Emblem").Hint({.Height = 180}), picture, ImageFit::Contain, tint);
    kit.AddWords(column.AddChild("Title"), subject + "_title", Theme::Title, Theme::Ink);
    kit.AddWords(column.AddChild("Message"), subject + "_message", Theme::Centered(Theme::Body), Theme::Slate);
}

// The panel, the arrow and the dropdown share one node, so the button's look comes from the panel
// while DropdownStyle describes the words and the list that opens.
void AddLanguageList(Node& column, const Kit& kit) {
    auto& node = column.AddChild("language").Hint({.Height = Theme::ButtonHeight});
    node.Add<Panel>(Theme::Secondary.Shape());
    kit.AddPicture(node.AddChild("Arrow").Pin(Anchor::Right, {56, 56}, {-Theme::Gap, 0}), "icon_chevron_down",
                   ImageFit::Contain, Theme::Ink);
    auto& dropdown = node.Add<Dropdown>(DropdownStyle{
        .Label = Theme::Aligned(Theme::Label, HorizontalAlignment::Left),
        .CaptionColor = Theme::Ink,
        .OptionColor = Theme::Ink,
        .List = {.Fill = Theme::White, .CornerRadius = Theme::ControlRadius, .Shadow = Theme::Shadow},
        .Highlight = {.Fill = Theme::Mist, .CornerRadius = Theme::ControlRadius},
        .Spacing = Theme::Gap,
    });
    // Added after the dropdown, which it takes by reference along with the locales and the
    // catalogue.
    node.Add<LanguageSwitchDropDown>(LanguageSwitchDropDown::Parts{dropdown, "flag", kit.Locales(), kit.Catalogue()});
}

// The items that both menus have in common; a change here shows in the full screen and in the
// card.
void AddMenuItems(Node& column, const Kit& kit) {
    kit.AddWords(column.AddChild("Caption"), "language", Theme::Caption, Theme::Slate);
    AddLanguageList(column, kit);
    AddMapButton(column, kit);
}

// The text and the component that is given it sit on the same node.
void AddVersion(Node& column) {
    auto& text = column.AddChild("Version").Add<Text>(Theme::Centered(Theme::Caption), Theme::Slate);
    text.Owner().Add<VersionShower>(text);
}

} // namespace

TermsAndPolicyScreen& BuildTermsScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "Terms");
    const auto [column, animation] = AddDialog(screen);
    AddHeading(column, kit, "crest", "terms", Theme::White);
    // The parts are matched by position: terms, privacy, agree. Braces also fix the order of
    // evaluation, so the buttons come in this order in the column; as arguments of a plain
    // function call they would have no fixed order.
    const TermsAndPolicyScreen::Parts parts{
        kit.AddButton(column.AddChild("terms"), "terms_of_use", Theme::Secondary),
        kit.AddButton(column.AddChild("privacy"), "privacy_policy", Theme::Secondary),
        kit.AddButton(column.AddChild("agree"), "agree")};
    // No back button is handed over here, unlike in the timer and the menus.
    return screen.Add<TermsAndPolicyScreen>(ScreenParts{&animation}, parts);
}

RestartScreen& BuildRestartScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "Restart");
    const auto [column, animation] = AddDialog(screen);
    AddHeading(column, kit, "icon_restart", "restart", Theme::Wine);
    // Keeping on playing comes first and in the default tone; the button that starts again is
    // marked by the danger tone.
    const RestartScreen::Parts parts{kit.AddButton(column.AddChild("decline"), "keep_playing"),
                                     kit.AddButton(column.AddChild("confirm"), "start_again", Theme::Danger)};
    return screen.Add<RestartScreen>(ScreenParts{&animation}, parts);
}

TimerScreen& BuildTimerScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "Timer");
    const auto [column, animation] = AddDialog(screen);
    AddHeading(column, kit, "icon_hourglass", "timer", Theme::Teal);
    // The serif's figures are of uneven height, which suits prose and not a clock.
    TextStyle figures = Theme::Display;
    // Changes a local copy of the display style, so other titles keep their serif.
    figures.Face.Family = FontFamily::Sans;
    auto& remaining = column.AddChild("Remaining").Add<Text>(figures, Theme::Ink);
    // The button is an ordinary item of the column, and becomes the way back by being passed in
    // ScreenParts.
    auto& back = kit.AddButton(column.AddChild("back"), "back_to_story", Theme::Secondary);
    return screen.Add<TimerScreen>(ScreenParts{&animation, &back}, remaining);
}

MainMenuScreen& BuildMainMenuScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "MainMenu");
    AddTitlePicture(screen, kit);
    // The card holds the items and the version, while the back button is added to the screen
    // itself.
    auto& column = AddBottomCard(screen, "Card");
    AddMenuItems(column, kit);
    AddVersion(column);
    return screen.Add<MainMenuScreen>(ScreenParts{&AddScreenFade(screen), &kit.AddBackButton(screen)});
}

// Yields the same component under the same node name as the full menu, so both can be used alike.
// The dialog brings its own animation, which takes the place of the screen fade.
MainMenuScreen& BuildCompactMainMenuScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "MainMenu");
    const auto [column, animation] = AddDialog(screen);
    kit.AddPicture(column.AddChild("Emblem").Hint({.Height = 220}), "crest");
    AddMenuItems(column, kit);
    auto& back = kit.AddButton(column.AddChild("back"), "back_to_story", Theme::Secondary);
    // Added after the back button so that the version stays the last line of the card.
    AddVersion(column);
    return screen.Add<MainMenuScreen>(ScreenParts{&animation, &back});
}

} // namespace Game
