/*
 * Builds the tweet mini-game as a phone in front of an office picture and hands its pieces to
 * TweetGameView through Parts. AddPhone draws the device and returns the area below its app bar;
 * the composer splits that area into a post and its controls. The post gets an author row and the
 * text, and the controls get a result column and an options column. Texts and images that depend
 * on the play are left without content for the view to fill, and BuildTweetButton is passed on as
 * the prefab for the options.
 */
#include "templates/tweet/TweetGameViewTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Typewriter.h"
#include "templates/host/Composer.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vec2 PhoneSize{960, 1660};
constexpr float PhoneRadius = 104;
constexpr float Bezel = 22;
constexpr float AppBarHeight = 190;
constexpr float AvatarSize = 112;
constexpr float ReactionIconSize = 64;

constexpr PanelShape Sheet{.Fill = Theme::White, .CornerRadius = Theme::CardRadius};
constexpr TextStyle Strong = Theme::Aligned(Theme::Label, HorizontalAlignment::Left);
constexpr TextStyle PostStyle{.Size = 42, .LineHeight = 1.35f};
constexpr TextStyle CountStyle{.Face = {FontFamily::Sans, FontWeight::Bold},
                               .Size = 52,
                               .MinSize = 36,
                               .Horizontal = HorizontalAlignment::Right,
                               .Vertical = VerticalAlignment::Middle};

/// Returns the part of the display under the app's own bar.
Node& AddPhone(Node& phone, const Kit& kit) {
    phone.Add<Panel>(PanelShape{
        .Fill = Theme::Night, .CornerRadius = PhoneRadius, .Border = {5, Theme::Slate}, .Shadow = Theme::Shadow});
    auto& display = phone.AddChild("Display").Stretch(Insets::All(Bezel));
    // The radius shrinks by the bezel, from 104 to 82, so the corners of the display run parallel
    // to those of the case.
    display.Add<Panel>(Theme::Mist, PhoneRadius - Bezel);
    display.AddChild("Camera").Pin(Anchor::Top, {200, 48}, {0, -Bezel}).Add<Panel>(Theme::Night, 24);
    display.AddChild("Handle").Pin(Anchor::Bottom, {260, 10}, {0, Bezel}).Add<Panel>(Theme::Slate, 5);

    auto& bar = display.AddChild("AppBar").PinTop(AppBarHeight);
    // The lower 110 of the bar's 190 units hold the name. The 80 above stay free for the camera,
    // which ends 22 + 48 = 70 units from the top.
    kit.AddWords(bar.AddChild("Name").PinBottom(110), "network", Theme::Title, Theme::Ink);
    bar.AddChild("Rule").PinBottom(Theme::RuleWidth).Add<Panel>(Theme::Sea);
    return display.AddChild("Feed").Stretch({.Top = AppBarHeight, .Bottom = Theme::SmallGap});
}

void AddAuthor(Node& post, const Kit& kit) {
    auto& author = post.AddChild("Author").Hint({.Height = AvatarSize});
    kit.AddPicture(author.AddChild("Avatar").PinLeft(AvatarSize), "crest");
    auto& names = author.AddChild("Names").Stretch({.Left = AvatarSize + Theme::SmallGap});
    // The two lines, 60 and 52 high, add up to the avatar's 112, so they fill the row without
    // overlapping. A change to one size needs a change to the others.
    kit.AddWords(names.AddChild("Name").PinTop(60), "prime_minister", Strong, Theme::Ink);
    kit.AddWords(names.AddChild("Account").PinBottom(52), "account", Theme::Caption, Theme::Slate);
}

Node& AddReactionPanel(Node& result) {
    auto& panel = result.AddChild("Reactions");
    panel.Add<Panel>(Sheet);
    panel.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::Symmetric(Theme::Padding, Theme::Gap)});
    return panel;
}

// The entry serves both as the name of the row's node and as the key of its label. The returned
// count text is still without content.
Text& AddReaction(Node& reactions, const Kit& kit, const std::string& entry, std::string_view icon, const Color& tint) {
    auto& row = reactions.AddChild(entry).Hint({.Height = 92});
    kit.AddPicture(row.AddChild("Icon").PinLeft(ReactionIconSize), icon, ImageFit::Contain, tint);
    const auto words =
        AddSideBySide(row.AddChild("Words").Stretch({.Left = ReactionIconSize + Theme::Gap}), "Label", "Count");
    kit.AddWords(words.Start, entry, Strong, Theme::Slate);
    return words.End.Add<Text>(CountStyle, Theme::Ink);
}

Button& BuildTweetButton(Node& parent) {
    return AddOptionButton(parent.AddChild("Option")).Button;
}

} // namespace

TweetGameView& BuildTweetGameView(Node& parent, const Kit& kit) {
    auto& root = parent.AddChild("TweetGame");
    kit.AddPicture(root.AddChild("Office"), "office_night", ImageFit::Cover);

    // Centres the phone between the header and the bottom margin rather than on the whole screen.
    // A header of 200 and a margin of 40, for instance, would move it (40 - 200) / 2 = -80, that
    // is, 80 units down.
    auto& phone = root.AddChild("Phone").Center(PhoneSize, {0, (Theme::Margin - Theme::HeaderHeight) / 2});
    const auto [post, controls] = AddComposer(AddPhone(phone, kit), Sheet);
    AddAuthor(post, kit);
    auto& description = post.AddChild("Post").Add<Text>(PostStyle, Theme::Ink);

    // Holds the reactions and, below them, the bar with the result button.
    auto& result = AddControlColumn(controls, "Result");
    auto& reactions = AddReactionPanel(result);
    auto& resultBar = result.AddChild("ResultBar").Hint({.Height = Theme::ButtonHeight});
    resultBar.Add<Panel>(Theme::Sea, Theme::ControlRadius);
    auto& onward = resultBar.AddChild("continue");
    // A child of the button's node, so that the words are drawn over the image which that node
    // gets below.
    auto& verdict = onward.AddChild("Label").Add<Text>(Theme::Label, Theme::White);

    // Braced initialisers run from top to bottom, and the calls inside them add nodes. The
    // reaction rows therefore stand in the order comments, likes, reposts, and the options column
    // comes after the result column among the controls. The phone's canvas group and tap area
    // leave the office picture out, as it is a sibling of the phone.
    return root.Add<TweetGameView>(TweetGameView::Parts{
        .CanvasGroup = phone.Add<CanvasGroup>(),
        .BackgroundPhone = phone.Add<TapArea>(),
        .Description = description,
        .DescriptionWriter = description.Owner().Add<Typewriter>(description, Theme::CharactersPerSecond),
        .TweetButtonsBar = AddControlColumn(controls, "Options"),
        .TweetButtonPrefab = BuildTweetButton,
        .AnimationTweetBarInDuration = 0.3s,
        .AnimationTweetBarOutDuration = 0.2s,
        .ReactionPanel = reactions.Add<CanvasGroup>(),
        .CommentText = AddReaction(reactions, kit, "comments", "icon_comment", Theme::Teal),
        .LikesText = AddReaction(reactions, kit, "likes", "icon_like", Theme::Coral),
        .RepostText = AddReaction(reactions, kit, "reposts", "icon_repost", Theme::Slate),
        .ResultBar = resultBar.Add<CanvasGroup>(),
        .ResultButton = onward.Add<Button>(),
        .ResultImage = onward.Add<Image>(Sprite(), ImageFit::Stretch),
        .ResultLocalizeText = onward.Add<LocalizedText>(verdict, kit.Locales(), "UI"),
        .ResultGoodSprite = kit.Picture("button_good"),
        .ResultBadSprite = kit.Picture("button_bad"),
        .AnimationResultButtonInDuration = 0.35s});
}

} // namespace Game
