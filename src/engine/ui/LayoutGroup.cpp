/*
 * Measures and places a node's children in a column, a row or a stack. Measuring adds up or
 * compares what the members prefer, while OnLayout divides the room that the node really has. A
 * member's preferred height depends on its width, so widths are settled first, and in columns and
 * rows one helper gives them to both passes so that the results agree. ShareOut deals with
 * flexible lengths, and Place turns a corner measured downwards into anchors and a position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

/// Each member's length along the group: its preferred one or, when it is flexible, its share of the rest of the room.
std::vector<float> ShareOut(const std::vector<Node*>& members, float room, const auto& preferredLength) {
    std::vector<float> lengths;
    lengths.reserve(members.size());
    float shares = 0;
    for (const auto* member : members) {
        // A flexible member's preferred length is not counted: it starts at 0 and gets its share
        // only.
        lengths.push_back(member->Hints().Flexible > 0 ? 0 : preferredLength(*member));
        shares += member->Hints().Flexible;
    }
    if (shares <= 0) return lengths;
    // In a room of 300, a member of 100 leaves 200, so members with Flexible 1 and 3 get 50 and
    // 150. If the fixed ones already overrun the room, the flexible ones get 0.
    const float perShare = std::max(room - Sum(lengths), 0.f) / shares;
    for (std::size_t i = 0; i < members.size(); ++i) lengths[i] += members[i]->Hints().Flexible * perShare;
    return lengths;
}

/// The corner is the member's upper left one, from that of the group's node, with y down.
void Place(Node& member, Vec2 corner, Vec2 size) {
    member.AnchorMin = member.AnchorMax = Anchor::TopLeft;
    member.SizeDelta = size;
    // The position is that of the pivot, with y up. A corner of (10, 20), a size of (100, 40) and
    // a pivot of (0.5, 0.5) give (60, -40).
    member.AnchoredPosition = Vec2(corner.x, -corner.y - size.y) + size * member.Pivot;
}

} // namespace

std::vector<Node*> LayoutGroup::Members() const {
    auto members = Owner().Children();
    std::erase_if(members, [](const Node* child) { return !child->IsActive() || child->Hints().Ignored; });
    return members;
}

float LayoutGroup::WidestMember() const {
    float widest = 0;
    for (const auto* member : Members()) widest = std::max(widest, member->PreferredWidth());
    return widest;
}

float LayoutGroup::Gaps(std::size_t count) const {
    // Without the test, a count of 0 would wrap round in the unsigned subtraction.
    return count > 1 ? _options.Spacing * static_cast<float>(count - 1) : 0;
}

std::optional<float> VerticalLayout::MeasureWidth() const {
    return WidestMember() + Padding().Total().x;
}

std::optional<float> VerticalLayout::MeasureHeight(float width) const {
    const auto members = Members();
    const float room = width - Padding().Total().x;
    float height = Padding().Total().y + Gaps(members.size());
    // Flexible members count here with their full preferred height, though OnLayout gives them
    // only a share of what is left.
    for (const auto* member : members) height += member->PreferredHeight(WidthOf(*member, room));
    return height;
}

void VerticalLayout::OnLayout() {
    const auto members = Members();
    const Vec2 room = InnerRect().Size() - Vec2(0, Gaps(members.size()));
    const auto heights =
        ShareOut(members, room.y, [&](const Node& member) { return member.PreferredHeight(WidthOf(member, room.x)); });

    // An alignment y of 1 leaves no room above, and 0 leaves it all there. Members that overrun
    // make the rest negative: 60 too much at 0.5 starts the column 30 higher than the padding.
    float top = Padding().Top + (room.y - Sum(heights)) * (1 - Options().Alignment.y);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float width = WidthOf(*members[i], room.x);
        Place(*members[i], {Padding().Left + (room.x - width) * Options().Alignment.x, top}, {width, heights[i]});
        top += heights[i] + Options().Spacing;
    }
}

float VerticalLayout::WidthOf(const Node& member, float room) const {
    // A Width hint turns the stretching off; such a member keeps its preferred width, but no more
    // than the room.
    return Options().FillAcross && !member.Hints().Width ? room : std::min(member.PreferredWidth(), room);
}

std::optional<float> HorizontalLayout::MeasureWidth() const {
    const auto members = Members();
    float width = Padding().Total().x + Gaps(members.size());
    for (const auto* member : members) width += member->PreferredWidth();
    return width;
}

std::optional<float> HorizontalLayout::MeasureHeight(float width) const {
    const auto members = Members();
    const auto widths = WidthsOf(members, width - Padding().Total().x);
    float tallest = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        tallest = std::max(tallest, members[i]->PreferredHeight(widths[i]));
    return tallest + Padding().Total().y;
}

void HorizontalLayout::OnLayout() {
    const auto members = Members();
    const Vec2 room = InnerRect().Size();
    const auto widths = WidthsOf(members, room.x);

    // WidthsOf takes the gaps off its own copy of the room, so they are subtracted here again.
    float left = Padding().Left + (room.x - Gaps(members.size()) - Sum(widths)) * Options().Alignment.x;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Node& member = *members[i];
        const bool fills = Options().FillAcross && !member.Hints().Height;
        const float height = fills ? room.y : member.PreferredHeight(widths[i]);
        Place(member, {left, Padding().Top + (room.y - height) * (1 - Options().Alignment.y)}, {widths[i], height});
        left += widths[i] + Options().Spacing;
    }
}

std::vector<float> HorizontalLayout::WidthsOf(const std::vector<Node*>& members, float room) const {
    room -= Gaps(members.size());
    auto widths = ShareOut(members, room, [](const Node& member) { return member.PreferredWidth(); });
    // Widths of 300 and 100 in a room of 200 are halved to 150 and 50.
    if (const float wanted = Sum(widths); Options().Squeeze && wanted > room) {
        for (float& width : widths) width *= std::max(room, 0.f) / wanted;
    }
    return widths;
}

std::optional<float> OverlayLayout::MeasureWidth() const {
    return WidestMember() + Padding().Total().x;
}

std::optional<float> OverlayLayout::MeasureHeight(float width) const {
    // Members lie on top of one another, so each is measured at the full inner width and the
    // tallest decides.
    float tallest = 0;
    for (const auto* member : Members())
        tallest = std::max(tallest, member->PreferredHeight(width - Padding().Total().x));
    return tallest + Padding().Total().y;
}

void OverlayLayout::OnLayout() {
    for (auto* member : Members()) member->Stretch(Padding());
}

} // namespace Engine
