/*
 * Builds the desk on which orders are answered, and the paper that an order is written on. The
 * view gets BuildOrder as a prefab bound to the kit, and a node to put the papers in, so the desk
 * starts without any. The positions handed over lead a paper from beyond the right edge to the
 * middle and out to the left. The answer buttons wait below the screen, and a separate flying seal
 * is there besides the one on the paper.
 */
#include "templates/order/OrderGameViewTemplate.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Typewriter.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vec2 PaperSize{850, 1190};
// Papers lie 16 units below the middle, on their way in and out as well, so that they move along a
// level line.
constexpr float PaperLevel = -16;
/// From the middle to beyond the edge of the widest canvas.
constexpr float OffTheDesk = 1240;
// The closing row, the space kept free beside the signature and the flying seal all derive from
// this size.
constexpr float SealSize = 250;
constexpr float ButtonsLevel = 2 * Theme::Margin;

// A lambda called on the spot lets a constant start from a theme style and change a few of its
// fields.
constexpr TextStyle DescriptionStyle = [] {
    auto style = Theme::Prose;
    style.MinSize = 28;
    return style;
}();
/// Three lines of the smallest size: a title that needs more is cut.
constexpr float HeaderHeight = 150;
constexpr TextStyle HeaderStyle = [] {
    auto style = Theme::Title;
    style.MinSize = 40;
    return style;
}();
constexpr TextStyle FooterStyle = Theme::Aligned(Theme::Label, HorizontalAlignment::Left);
/// Under the line that is signed on: room for two lines of the smallest words.
constexpr float CaptionHeight = 72;
/// How far the autograph reaches below that line.
constexpr float AutographDip = 12;
constexpr TextStyle SignatureLabelStyle = [] {
    auto style = Theme::Caption;
    style.MinSize = 24;
    style.LineHeight = 1.1f;
    style.ShrinkBeforeWrapping = true;
    return style;
}();
// Two lines at the smallest size take about 2 × 26 × 1.1 = 57 units, which fits into the caption's
// 72.
constexpr TextStyle SignStyle{.Face = {.Family = FontFamily::Serif, .Italic = true},
                              .Size = 36,
                              .MinSize = 26,
                              .Horizontal = HorizontalAlignment::Right,
                              .Vertical = VerticalAlignment::Middle,
                              .LineHeight = 1.1f,
                              .ShrinkBeforeWrapping = true};

/// Returns the column within the paper's border.
Node& AddLetterhead(Node& paper, const Kit& kit) {
    paper.Add<Panel>(PanelShape{.Fill = Theme::Parchment, .CornerRadius = 10, .Shadow = Theme::Shadow});
    paper.AddChild("Border")
        .Stretch(Insets::All(Theme::SmallGap))
        .Add<Panel>(PanelShape{.Fill = Theme::Parchment, .CornerRadius = 4, .Border = {Theme::RuleWidth, Theme::Gold}});

    // The column lies beside the border in the tree and not inside it, so its insets count from
    // the paper's edge and must stay larger than the border's.
    auto& column = paper.AddChild("Column").Stretch(Insets::Symmetric(Theme::Padding + 12, Theme::Padding - 8));
    column.Add<VerticalLayout>(LayoutOptions{.Spacing = Theme::SmallGap});
    kit.AddPicture(column.AddChild("Crest").Hint({.Height = 130}), "crest");
    return column;
}

Order& BuildOrder(Node& parent, const Kit& kit) {
    auto& paper = parent.AddChild("Order").Center(PaperSize);
    auto& column = AddLetterhead(paper, kit);
    auto& header = column.AddChild("Header").Hint({.Height = HeaderHeight}).Add<Text>(HeaderStyle, Theme::Ink);
    AddRule(column);
    // The one row here that is marked as flexible: it takes the height that the fixed rows leave,
    // so making any of them taller leaves less for the text.
    auto& description = column.AddChild("Description").Hint({.Flexible = 1}).Add<Text>(DescriptionStyle, Theme::Ink);
    auto& footer = column.AddChild("Footer").Hint({.Height = 80}).Add<Text>(FooterStyle, Theme::Wine);

    // The row is a Gap lower than the seal, which therefore reaches half a Gap beyond it above and
    // below.
    auto& closing = column.AddChild("Closing").Hint({.Height = SealSize - Theme::Gap});
    auto& signature = closing.AddChild("Signature").Stretch({.Right = SealSize});
    auto& caption = signature.AddChild("Caption").PinBottom(CaptionHeight);
    caption.AddChild("Line").PinTop(Theme::RuleWidth).Add<Panel>(Theme::Slate);
    const auto words = AddSideBySide(caption.AddChild("Words").Stretch({.Top = Theme::RuleWidth}), "Label", "Name");
    auto& seal = closing.AddChild("Seal").Center(Vec2(SealSize));
    // Center has put both anchors in the middle. They must move together, since a node with
    // different anchors stretches between them.
    seal.AnchorMin = seal.AnchorMax = Anchor::Right;
    // The seal's own middle is what gets placed, so half its size, 125, is taken off. Its right
    // edge ends a SmallGap beyond the column.
    seal.AnchoredPosition.x = Theme::SmallGap - SealSize / 2;

    // The typewriter is added to the node of the description that it writes. The autograph ends 72
    // - 12 = 60 units above the bottom, and so dips 12 units below the line at 72.
    const Order::Parts parts{
        .Background = paper.Add<TapArea>(),
        .HeaderText = header,
        .DescriptionText = description,
        .DescriptionWriter = description.Owner().Add<Typewriter>(description, Theme::CharactersPerSecond),
        .PriceText = footer,
        .SignatureLabelText = words.Start.Add<Text>(SignatureLabelStyle, Theme::Slate),
        .SignText = words.End.Add<Text>(SignStyle, Theme::Ink),
        .Autograph = kit.AddPicture(signature.AddChild("Autograph").Stretch({.Bottom = CaptionHeight - AutographDip}),
                                    "signature"),
        .SealImage = seal.Add<Image>()};
    return paper.Add<Order>(parts, kit.Locales());
}

} // namespace

// The order of the children matters: the desk comes first, as the ground for the shade, the papers
// and the buttons.
OrderGameView& BuildOrderGameView(Node& parent, const Kit& kit) {
    auto& root = parent.AddChild("OrderGame");
    kit.AddPicture(root.AddChild("Desk"), "desk", ImageFit::Cover);
    AddFootShade(root, 420);
    auto& orders = root.AddChild("Orders");

    auto& bar = root.AddChild("Answers").Pin(Anchor::Bottom, {PaperSize.x, Theme::ButtonHeight});
    // Two button heights down leaves the bar's upper edge one button height below the screen. This
    // must be set before the parts are filled in, since they read it as the buttons' starting
    // position.
    bar.AnchoredPosition.y = -2 * Theme::ButtonHeight;
    bar.Add<HorizontalLayout>(LayoutOptions{.Spacing = Theme::Gap});
    auto& decline = kit.AddRowButton(bar.AddChild("decline"), "decline", Theme::Danger);
    auto& approve = kit.AddRowButton(bar.AddChild("approve"), "approve");

    // The flying seal is 1.2 × 250 = 300 units wide, larger than the one on the paper, and starts
    // at x = 1240 - 250 = 990. "SealRaised" has no size and no picture: it is there for its
    // position alone.
    return root.Add<OrderGameView>(OrderGameView::Parts{
        .OrderPrefab = kit.Bind(BuildOrder),
        .OrderParent = orders,
        .StartOrderAnchoredPosition = {OffTheDesk, PaperLevel},
        .TargetOrderAnchoredPosition = {0, PaperLevel},
        .EndOrderAnchoredPosition = {-OffTheDesk, PaperLevel},
        .AnimationOrderInDuration = 0.55s,
        .AnimationOrderOutDuration = 0.45s,
        .SealImage =
            root.AddChild("FlyingSeal").Center(Vec2(1.2f * SealSize), {OffTheDesk - SealSize, -300}).Add<Image>(),
        .SealApproveSprite = kit.Picture("seal_approved"),
        .SealDeclineSprite = kit.Picture("seal_declined"),
        .StartSealedPosition = root.AddChild("SealRaised").Center({0, 0}, {200, -120}),
        .AnimationSealedPositionInDuration = 0.35s,
        .AnimationSealInDuration = 0.14s,
        .AnimationSealOutDuration = 0.6s,
        .ButtonsBar = bar,
        .ApproveButton = approve,
        .DeclineButton = decline,
        .StartButtonsAnchoredPosition = bar.AnchoredPosition,
        .TargetButtonsAnchoredPosition = {0, ButtonsLevel},
        .AnimationButtonsInDuration = 0.3s,
        .AnimationButtonsOutDuration = 0.2s});
}

} // namespace Game
