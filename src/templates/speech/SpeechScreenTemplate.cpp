/*
 * Builds the node tree of the speech screen and hands its pieces to SpeechScreen through Parts.
 * Two pictures and a shade lie at the back, then a content node with a centred column, then the
 * wallet. The column holds a card with the heading and the speech text, and below the card's share
 * of the work a set of controls with one column for choices and one for the continue button. No
 * choice button is made here: BuildSpeechButton is passed on as the prefab for them.
 */
#include "templates/speech/SpeechScreenTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Typewriter.h"
#include "templates/host/Composer.h"
#include "templates/hud/WalletTemplate.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float HeadingHeight = 72;

SpeechButtonView& BuildSpeechButton(Node& parent) {
    auto& node = parent.AddChild("Choice");
    const auto [button, label] = AddOptionButton(node);
    return node.Add<SpeechButtonView>(
        SpeechButtonView::Parts{.ButtonText = label, .Button = button, .CanvasGroup = node.Add<CanvasGroup>()});
}

void AddHeading(Node& card, const Kit& kit) {
    auto& heading = card.AddChild("Heading").Hint({.Height = HeadingHeight});
    kit.AddPicture(heading.AddChild("Icon").PinLeft(HeadingHeight), "icon_speech", ImageFit::Contain, Theme::Teal);
    // The icon takes a 72 by 72 square at the left, so the title starts one small gap after it.
    kit.AddWords(heading.AddChild("Title").Stretch({.Left = HeadingHeight + Theme::SmallGap}), "your_speech",
                 Theme::Aligned(Theme::Title, HorizontalAlignment::Left), Theme::Ink);
    AddRule(card);
}

} // namespace

SpeechScreen& BuildSpeechScreen(Node& parent, const Kit& kit) {
    auto& root = AddScreenNode(parent, "SpeechScreen").ClipChildren();
    kit.AddPicture(root.AddChild("Chamber"), "parliament", ImageFit::Cover);
    kit.AddPicture(root.AddChild("Podium"), "podium", ImageFit::Cover);
    AddFootShade(root, 1000);

    auto& content = root.AddChild("Content");
    auto& lectern =
        content.AddChild("Lectern").Stretch({.Top = Theme::HeaderHeight - Theme::SmallGap, .Bottom = Theme::Margin});
    // With both horizontal anchors on one point, SizeDelta.x alone sets the width, while the
    // vertical stretch from above stays in force.
    lectern.AnchorMin.x = lectern.AnchorMax.x = Anchor::Center.x;
    lectern.SizeDelta.x = Theme::ColumnWidth + 2 * Theme::Margin;

    const auto [card, controls] = AddComposer(lectern, Theme::Card);
    AddHeading(card, kit);
    auto& text = card.AddChild("Speech").Add<Text>(Theme::Prose, Theme::Ink);
    auto& choices = AddControlColumn(controls, "Choices");
    auto& onward = AddControlColumn(controls, "Ending").AddChild("continue");
    AddWallet(root, kit);

    // Braced initialisers run from top to bottom, so the components are added in the order
    // written. The group and the tap area sit on the content node, which leaves the pictures and
    // the wallet, its siblings, outside them.
    return root.Add<SpeechScreen>(
        SpeechScreen::Parts{.Screen = {.Animation = &AddScreenFade(root)},
                            .CanvasGroup = content.Add<CanvasGroup>(),
                            .Text = text,
                            .MainTextWriter = text.Owner().Add<Typewriter>(text, Theme::CharactersPerSecond),
                            .TextSkipButton = content.Add<TapArea>(),
                            .ButtonsContainer = choices,
                            .ChoiceButtonPrefab = BuildSpeechButton,
                            .ContinueButton = kit.AddButton(onward, "continue", Theme::Accent),
                            .ContinueButtonGroup = onward.Add<CanvasGroup>()});
}

} // namespace Game
