/*
 * Builds the caption on the node itself and, while open, a popup under the scene's root with one
 * button per option. A tap on the popup outside the list just closes it, while a tap on a row goes
 * through Pick, which alone reports a change. The popup's pointer doubles as the open state, and
 * the list's may be used only while that is set.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float ListGap = 12;

} // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // The rows hold indices into the old options, so the list has to go before these are replaced.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValueWithoutNotify(std::size_t index) {
    if (auto* const caption = std::exchange(_caption, nullptr)) caption->Destroy();
    _value = _options.empty() ? 0 : std::min(index, _options.size() - 1);
    if (_options.empty()) return;
    _caption = &Owner().AddChild("Caption").Hint({.Ignored = true});
    FillRow(*_caption, _options[_value], _style.CaptionColor);
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    _popup = &Owner().OwningScene().Root().AddChild("DropdownPopup");
    auto& outside = _popup->Add<TapArea>();
    outside.Keep(outside.Clicked().Subscribe([this] { Close(); }));

    _list = &_popup->AddChild("DropdownList");
    _list->Add<Panel>(_style.List);
    _list->Add<VerticalLayout>();
    for (std::size_t index = 0; index < _options.size(); ++index) {
        // Equal shares of a list that is as high as all its rows together make each row as high as
        // the node.
        Node& row = _list->AddChild("Option").Hint({.Flexible = 1});
        if (index == _value) row.Add<Panel>(_style.Highlight);
        FillRow(row, _options[index], _style.OptionColor);
        auto& button = row.Add<Button>();
        button.Keep(button.Clicked().Subscribe([this, index] { Pick(index); }));
    }
    PlaceList();
}

void Dropdown::Close() {
    // The pointer is cleared before the destruction, so a nested Close finds nothing to do.
    if (auto* const popup = std::exchange(_popup, nullptr)) popup->Destroy();
}

void Dropdown::PlaceList() {
    if (!IsOpen()) return;
    const Rect bounds = Owner().WorldBounds();
    const Vec2 size = bounds.Size() * Vec2(1, _options.size());
    // With y upwards, a node 60 high whose lower edge is at 300 and that has five options gives
    // 300 - 12 - 300 = -12, so the list goes above it.
    const float below = bounds.Min.y - ListGap - size.y;
    _list->Pin(Anchor::BottomLeft, size, {bounds.Min.x, below >= 0 ? below : bounds.Max.y + ListGap});
}

void Dropdown::Pick(std::size_t index) {
    Close();
    if (index == _value) return;
    SetValueWithoutNotify(index);
    _valueChanged.Execute(index);
}

void Dropdown::FillRow(Node& row, const DropdownOption& option, const Color& color) const {
    row.Add<HorizontalLayout>(LayoutOptions{
        .Padding = Insets::Symmetric(_style.Spacing, 0), .Spacing = _style.Spacing, .Alignment = Anchor::Left});
    if (option.Picture) {
        const Vec2 size = _style.PictureSize;
        row.AddChild("Picture").Hint({.Width = size.x, .Height = size.y}).Add<Image>(option.Picture);
    }
    row.AddChild("Label").Hint({.Flexible = 1}).Add<Text>(_style.Label, color, option.Label);
}

} // namespace Engine
