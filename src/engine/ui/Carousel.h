#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerTarget.h"

#include <optional>
#include <vector>

namespace Engine {

class Toggle;

struct CarouselOptions {
    /// From the carousel's rectangle to that of the panel in the middle. Its neighbours show in the side insets.
    Insets PanelInsets;
    /// In a wider carousel the side insets grow.
    std::optional<float> MaxPanelWidth;
    float Spacing = 0;
    /// The scale of the panels that are not in the middle.
    float SideScale = 1;
};

/// A row of panels that is swiped sideways and comes to rest with one of them in the middle. It clips, sizes, places
/// and scales them. An index that names no panel is taken as the nearest that does; without panels every index is 0.
class Carousel final : public PointerTarget {
public:
    explicit Carousel(const CarouselOptions& options = {}) : _options(options) {}

    /// Adds a copy of the template at the back.
    template <class T>
    T& AddPanel(const Template<T>& panel) {
        T& added = panel(*_strip);
        _panels.push_back(&added.Owner());
        ShowPage();
        return added;
    }
    void RemoveLastPanel();
    void RemoveAllPanels();

    int PanelCount() const { return static_cast<int>(_panels.size()); }
    /// Throws std::out_of_range.
    Node& PanelAt(int index) const { return *_panels.at(static_cast<std::size_t>(index)); }

    /// The panel that it rests on or is on its way to.
    int SelectedPanel() const { return _selected; }
    /// Neither dragged nor gliding: the selected panel is in the middle.
    bool IsAtRest() const { return !_dragOrigin && _position == static_cast<float>(_selected); }
    /// The selected panel or, during a drag, the one nearest to the middle.
    int CenteredPanel() const { return _centered; }
    /// Emits when another panel becomes the centred one by a drag or a move; adding and removing are not reported.
    Observable<int> PanelCentering() const { return _panelCentering; }

    /// GoTo glides there, and JumpTo is there at once.
    void GoToPanel(int index);
    void JumpToPanel(int index);
    void GoToNextPanel() { GoToPanel(_selected + 1); }
    void GoToPreviousPanel() { GoToPanel(_selected - 1); }

    /// Toggle i is on while panel i is centred, and a tap on it goes there. The toggles must live as long as this.
    void SetPageToggles(std::vector<Toggle*> toggles);
    const std::vector<Toggle*>& PageToggles() const { return _pageToggles; }

private:
    void OnCreated() override;
    void OnUpdate(Seconds deltaTime) override;
    bool IsAnimating() const override { return !IsAtRest(); }
    void OnLayout() override;

    bool HandlesDrag(Vec2 direction) const override;
    void OnDragStarted() override;
    void OnDragged(Vec2 travel) override;
    void OnDragEnded() override;

    Insets PanelInsets() const;
    float Stride() const;
    int Nearest(float position) const;
    void Center(int index);
    void ShowPage() const;

    CarouselOptions _options;
    Node* _strip = nullptr;
    std::vector<Node*> _panels;
    std::vector<Toggle*> _pageToggles;
    Base::SubscriptionGroup _pageTaps;
    int _selected = 0;
    int _centered = 0;
    // Positions count panels, and the speed panels a second.
    float _position = 0;
    float _lastPosition = 0;
    float _speed = 0;
    std::optional<float> _dragOrigin;
    ReactiveCommand<int> _panelCentering;
};

} // namespace Engine
