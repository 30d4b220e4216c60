/*
 * Builds the map screen, its two maps and a menu button that carries a tour through them. The
 * screen starts with an empty node for maps; the maps come from builders that MakeMapConfig binds
 * to the kit and files under their names. Names tie the parts together: a map's name leads to its
 * picture, and a place's Id to its node, its picture and the words on its tag.
 */
#include "templates/map/MapTemplates.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "play/hud/CustomScale.h"
#include "play/map/ClampElasticScrollRect.h"
#include "play/map/Map.h"
#include "play/map/MapObject.h"
#include "play/map/MapTestButton.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

namespace {

// The names have to match those used below. Parliament, palace, harbour and gate are places of the
// capital's map; lighthouse, marsh, ferry and capital are places of the island's. "sparkle" and
// "blink" are animations that AddPlace gives to each place.
constexpr std::string_view Tour = R"(flight>>capital
~capital
parliament@@sparkle>@blink>>
palace>@blink>>flight
harbour>@blink>>voyage
gate>@blink>>~island
~island
lighthouse@@sparkle
marsh>@blink>flight:marsh>>
ferry>@blink>>voyage
capital>@blink>>~capital
)";

constexpr Vec2 PlaceSize{360, 360};
constexpr float Overscroll = 60;

struct Place {
    std::string Id;
    /// In the map's picture, from its upper left corner.
    Vec2 Center;
};

void AddNameTag(Node& place, const Kit& kit, const std::string& entry) {
    constexpr float Height = 72;
    // No wider than the place and half again, so that a place near the edge keeps its name on the screen; a longer name
    // shrinks, and then takes two lines.
    constexpr float MaxWidth = 1.5f * PlaceSize.x;
    constexpr TextStyle Style = [] {
        auto style = Theme::Centered(Theme::Caption);
        style.MinSize = Theme::SmallestText;
        style.LineHeight = 1.1f;
        style.ShrinkBeforeWrapping = true;
        return style;
    }();
    // The tag's lower edge lies 36 units below the place's, so half of its 72 units overlaps the
    // picture. Its width starts at 0 and follows the name, up to 1.5 × 360 = 540.
    auto& tag = place.AddChild("Tag").Pin(Anchor::Bottom, {0, Height}, {0, -Height / 2}).FitToContent(Fit::Width);
    tag.Hint({.MaxWidth = MaxWidth});
    tag.Add<Panel>(Theme::Overlay.Shape(Height / 2));
    tag.Add<OverlayLayout>(Insets::Symmetric(Theme::Gap, 0));
    kit.AddWords(tag.AddChild("Name"), entry, Style, Theme::Overlay.Content);
}

void AddPlace(Node& content, const Kit& kit, const Place& place) {
    const auto key = "place_" + place.Id;
    // Centers are measured downwards while positions grow upwards, so y changes its sign: the
    // gate's {460, 470} becomes {460, -470}.
    auto& node = content.AddChild(place.Id).Pin(Anchor::TopLeft, PlaceSize, {place.Center.x, -place.Center.y});
    // Pin has set the pivot to the upper left corner. Moving it to the middle makes the position
    // above stand for the place's center.
    node.Pivot = Anchor::Center;
    kit.AddPicture(node, key);
    AddNameTag(node, kit, key);

    // Starts with an alpha of 0, which is also where its "sparkle" animation ends, so the star is
    // invisible before and after it.
    auto& star = node.AddChild("Sparkle").Pin(Anchor::TopRight, {110, 110});
    kit.AddPicture(star, "icon_star", ImageFit::Contain, Theme::Gold.WithAlpha(0));
    auto& arrow = kit.AddPicture(node.AddChild("Arrow").Pin(Anchor::Top, {96, 96}, {0, 50}), "map_arrow");
    // "reveal" and "blink" belong to the whole place, "sparkle" to the star alone.
    node.Add<MapObject>(MapObject::Parts{
        .SelectButton = node.Add<Button>(),
        .Arrow = arrow,
        .Animations = {&node.Add<FadeMapObjectAnimation>("reveal", 0.f, 1.f, 0.3s, Ease::OutQuad),
                       &node.Add<FadeMapObjectAnimation>("blink", 0.3f, 1.f, 0.3s, Ease::InOutSine),
                       &star.Add<FadeMapObjectAnimation>("sparkle", 1.f, 0.f, 0.5s, Ease::InCubic)},
    });
}

Node& AddContent(Node& map, const Kit& kit, std::initializer_list<Place> places) {
    const auto key = "map_" + map.Name();
    // The content is as large as its picture, so the places' centers can be given in the picture's
    // own units.
    auto& content = map.AddChild("Content").Center(kit.Picture(key).Size());
    kit.AddPicture(content, key);
    for (const auto& place : places) AddPlace(content, kit, place);
    return content;
}

// This map does not scroll and is scaled to the canvas instead. At 9:20 the scale is 2400 / 2160,
// about 1.11; at 9:18 a canvas of the same width is 2400 × 18 / 20 = 2160 tall, which the picture
// fills at a scale of 1.
Map& BuildCapital(Node& parent, const Kit& kit) {
    auto& map = parent.AddChild("capital");
    // The picture is 2160 units tall, and the canvas 2400 at 9:20.
    map.Add<CustomScale>(Vec2(2400.f / 2160, 1), Vec2(9.f / 20, 9.f / 18));
    return map.Add<Map>(Map::Parts{AddContent(
        map, kit,
        {{"gate", {460, 470}}, {"palace", {960, 680}}, {"parliament", {520, 1080}}, {"harbour", {920, 1520}}})});
}

Map& BuildIsland(Node& parent, const Kit& kit) {
    auto& map = parent.AddChild("island");
    auto& content = AddContent(
        map, kit,
        {{"lighthouse", {1800, 580}}, {"capital", {1200, 1720}}, {"marsh", {1750, 2000}}, {"ferry", {680, 2030}}});
    auto& scroll = map.Add<ScrollView>(content, ScrollOptions{.Horizontal = true});
    // The clamp works on the scroll view and so is added after it. The capital's map leaves this
    // part out.
    return map.Add<Map>(Map::Parts{content, &map.Add<ClampElasticScrollRect>(scroll, Insets::All(Overscroll))});
}

} // namespace

MapScreen& BuildMapScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "Map");
    screen.Add<Panel>(Theme::Teal);
    auto& maps = screen.AddChild("Maps").ClipChildren();
    return screen.Add<MapScreen>(ScreenParts{&AddScreenFade(screen), &kit.AddBackButton(screen)}, maps);
}

MapConfig MakeMapConfig(const Kit& kit) {
    // The keys equal the names that the builders give to their nodes.
    return MapConfig({{"capital", kit.Bind(BuildCapital)}, {"island", kit.Bind(BuildIsland)}});
}

void AddMapButton(Node& column, const Kit& kit) {
    auto& node = column.AddChild("map");
    node.Add<MapTestButton>(kit.AddButton(node, "map"), std::string(Tour));
}

} // namespace Game
