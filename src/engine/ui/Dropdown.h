#pragma once

#include "engine/draw/DrawList.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

struct DropdownOption {
    std::string Label;
    /// May be none.
    Sprite Picture;
};

struct DropdownStyle {
    TextStyle Label{.Vertical = VerticalAlignment::Middle};
    Color CaptionColor = Colors::Black;
    Color OptionColor = Colors::Black;
    PanelShape List;
    /// Behind the selected option in the list.
    PanelShape Highlight{.Fill = Colors::Black.WithAlpha(0.1f)};
    Vec2 PictureSize{72, 48};
    /// At the ends of a row, and between its picture and its label.
    float Spacing = 28;
};

/// A button that shows the selected option, and lists them all above the whole scene when tapped. Each row of the list
/// is as large as the node, whose background and arrow are the template's to draw.
class Dropdown final : public Button {
public:
    explicit Dropdown(const DropdownStyle& style) : _style(style) {}

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// Reports no change, even if the selection has to move to stay among them.
    void SetOptions(std::vector<DropdownOption> options);

    std::size_t Value() const { return _value; }
    /// An index past the end selects the last option.
    void SetValueWithoutNotify(std::size_t index);
    /// Each other option that the player picks.
    Observable<std::size_t> ValueChanged() const { return _valueChanged; }

    bool IsOpen() const { return _popup != nullptr; }

private:
    void OnClicked() override { Open(); }
    void OnLateUpdate() override { PlaceList(); }
    void OnDisabled() override { Close(); }

    void Open();
    void Close();
    void PlaceList();
    void Pick(std::size_t index);
    void FillRow(Node& row, const DropdownOption& option, const Color& color) const;

    DropdownStyle _style;
    std::vector<DropdownOption> _options;
    std::size_t _value = 0;
    Node* _caption = nullptr;
    Node* _popup = nullptr;
    Node* _list = nullptr;
    ReactiveCommand<std::size_t> _valueChanged;
};

} // namespace Engine
