/*
 * Lays out a scrolling card above an area for controls, and makes the columns and option buttons
 * that go into that area. The caller fills the two nodes of the returned Composer.
 */
#include "templates/host/Composer.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace Game {

using namespace Engine;

Composer AddComposer(Node& node, const PanelShape& card) {
    node.Add<VerticalLayout>();

    // Being the flexible child, the viewport takes the height that the controls leave, so it
    // shrinks as they grow.
    auto& viewport = node.AddChild("Viewport").Hint({.Flexible = 1});
    auto& page = viewport.AddChild("Page").PinTop(0).FitToContent(Fit::Height);
    page.Add<OverlayLayout>(Insets::All(Theme::Margin));
    viewport.Add<ScrollView>(page, ScrollOptions{.Indicator = Theme::Sea});

    auto& column = page.AddChild("Card");
    column.Add<Panel>(card);
    column.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(Theme::Padding), .Spacing = Theme::Gap});

    auto& controls = node.AddChild("Controls");
    controls.Add<OverlayLayout>(Insets::All(Theme::Margin));
    return {.Card = column, .Controls = controls};
}

Node& AddControlColumn(Node& controls, std::string name) {
    auto& column = controls.AddChild(std::move(name));
    column.Add<VerticalLayout>(LayoutOptions{.Spacing = Theme::SmallGap, .Alignment = Anchor::Bottom});
    return column;
}

OptionButton AddOptionButton(Node& node) {
    // A minimum rather than a fixed height lets the button grow when its words from the story need
    // more lines.
    node.Hint({.MinHeight = Theme::ButtonHeight});
    return {.Button = node.Add<Button>(), .Label = AddChoiceFace(node)};
}

} // namespace Game
