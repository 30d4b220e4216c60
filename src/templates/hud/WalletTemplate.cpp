/*
 * Builds the counters of the header row, each a pill with an icon and an amount. AddCounter makes
 * the bare pill and returns its icon and text, so that its caller can attach whatever fills in the
 * amount. The wallet does so with a ResourceView for each currency.
 */
#include "templates/hud/WalletTemplate.h"

#include "engine/ui/Panel.h"
#include "play/hud/ResourceView.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float IconSize = 68;

void AddResource(Node& screen, const Kit& kit, Currency currency, std::string_view icon, int place) {
    auto& amount = AddCounter(screen, kit, icon, place).Amount;
    amount.Owner().Add<ResourceView>(ResourceView::Parts{currency, amount});
}

} // namespace

Counter AddCounter(Node& screen, const Kit& kit, std::string_view icon, int place) {
    // Place 1 lies 216 units and a SmallGap further left than place 0. The inset is negated below,
    // because it leads left and down from the corner.
    const Vec2 inset{Theme::Margin + static_cast<float>(place) * (Counter::Size.x + Theme::SmallGap),
                     (Theme::HeaderHeight - Counter::Size.y) / 2};
    auto& pill = screen.AddChild("Counter").Pin(Anchor::TopRight, Counter::Size, -inset);
    pill.Add<Panel>(Theme::Overlay.Shape(Counter::Size.y / 2));

    TextStyle style = Theme::Label;
    style.Wrap = false;
    style.MinSize = 20;
    // With an icon of 68 in a pill of 88 this is 10, the same space above, below and left of the
    // icon.
    const float rim = (Counter::Size.y - IconSize) / 2;
    return {kit.AddPicture(pill.AddChild("Icon").Pin(Anchor::Left, Vec2(IconSize), {rim, 0}), icon),
            pill.AddChild("Amount")
                .Stretch({.Left = IconSize + rim, .Right = 2 * rim})
                .Add<Text>(style, Theme::Overlay.Content)};
}

void AddWallet(Node& screen, const Kit& kit) {
    AddResource(screen, kit, Currency::Money, "icon_money", 1);
    AddResource(screen, kit, Currency::Diamonds, "icon_diamond", 0);
}

} // namespace Game
