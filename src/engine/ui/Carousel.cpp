/*
 * Keeps the row's place as a fractional panel index and lays the panels out around it. A drag
 * moves that place directly and changes only the centred panel; when it ends, a panel is selected,
 * and updates glide the place towards it. Center marks the centred panel for drags and moves, sets
 * the page toggles and reports a change. The strip is made on creation, so panels can be added
 * only after that.
 */
#include "engine/ui/Carousel.h"

#include "engine/ui/Glide.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Seconds SnapLag = 80ms;
constexpr float RestingDistance = 0.001f;
/// A short drag still turns the page if it ends at this many panels a second, or has come this part of the way.
constexpr float FlickSpeed = 0.6f;
constexpr float TurningDistance = 0.25f;

} // namespace

void Carousel::RemoveLastPanel() {
    if (_panels.empty()) return;
    _panels.back()->Destroy();
    _panels.pop_back();
    if (std::max(_selected, _centered) >= PanelCount()) {
        // Removing the last of three panels while it is selected and at rest takes the place from
        // 2 to 1 at once. Center is bypassed, so nothing is emitted.
        _selected = _centered = Nearest(_position);
        _position = static_cast<float>(_selected);
    }
    ShowPage();
}

void Carousel::RemoveAllPanels() {
    while (!_panels.empty()) RemoveLastPanel();
}

void Carousel::GoToPanel(int index) {
    // Ends a drag in progress: later OnDragged and OnDragEnded calls find no origin and return.
    _dragOrigin.reset();
    _selected = Nearest(static_cast<float>(index));
    Center(_selected);
}

void Carousel::JumpToPanel(int index) {
    GoToPanel(index);
    // Comes after GoToPanel, whose subscribers may select yet another panel; the place then
    // follows the latest selection.
    _position = static_cast<float>(_selected);
}

void Carousel::SetPageToggles(std::vector<Toggle*> toggles) {
    _pageToggles = std::move(toggles);
    _pageTaps.Clear();
    for (int index = 0; const auto* toggle : _pageToggles) {
        _pageTaps.Add(toggle->Clicked().Subscribe([this, page = index++] { GoToPanel(page); }));
    }
    ShowPage();
}

void Carousel::OnCreated() {
    _strip = &Owner().AddChild("Panels").ClipChildren();
}

void Carousel::OnUpdate(Seconds deltaTime) {
    if (_dragOrigin) {
        _speed = TrackSpeed(_speed, _position - std::exchange(_lastPosition, _position), deltaTime);
    } else {
        _position = Approach(_position, static_cast<float>(_selected), SnapLag, deltaTime, RestingDistance);
    }
}

void Carousel::OnLayout() {
    const float stride = Stride();
    for (float index = 0; auto* panel : _panels) {
        const float offset = index++ - _position;
        panel->Stretch(PanelInsets()).AnchoredPosition.x += offset * stride;
        panel->SetScale(std::lerp(1.f, _options.SideScale, std::min(std::abs(offset), 1.f)));
    }
}

bool Carousel::HandlesDrag(Vec2 direction) const {
    return !_panels.empty() && std::abs(direction.x) >= std::abs(direction.y);
}

void Carousel::OnDragStarted() {
    _dragOrigin = _lastPosition = _position;
    _speed = 0;
}

void Carousel::OnDragged(Vec2 travel) {
    // Without panels the clamp below would have its upper bound under its lower one, which is
    // undefined.
    if (!_dragOrigin || _panels.empty()) return;
    const float pulled = *_dragOrigin - travel.x / Stride();
    const float within = std::clamp(pulled, 0.f, static_cast<float>(PanelCount() - 1));
    _position = within + Resisted(pulled - within, 0.5f);
    Center(Nearest(_position));
}

void Carousel::OnDragEnded() {
    if (!_dragOrigin) return;
    const float distance = _position - *_dragOrigin;
    const bool flicked = std::abs(_speed) > FlickSpeed && _speed * distance > 0;
    // Dragged from 2 to 2.3, panel 2 is still centred, and 0.3 is enough to turn to 3. At 2.6
    // panel 3 is already centred and is taken as it is, not passed.
    const bool turns = _centered == _selected && (flicked || std::abs(distance) > TurningDistance);
    GoToPanel(turns ? _selected + (distance > 0 ? 1 : -1) : _centered);
}

Insets Carousel::PanelInsets() const {
    auto insets = _options.PanelInsets;
    const float room = Owner().Size().x - insets.Total().x;
    // A node 1000 wide with side insets of 50 and a maximum of 600 has 300 over, so each inset
    // becomes 200.
    const float excess = std::max(room - _options.MaxPanelWidth.value_or(room), 0.f);
    insets.Left += excess / 2;
    insets.Right += excess / 2;
    return insets;
}

float Carousel::Stride() const {
    // At least 1, since OnDragged divides by it.
    return std::max(Owner().Size().x - PanelInsets().Total().x + _options.Spacing, 1.f);
}

int Carousel::Nearest(float position) const {
    return std::clamp(static_cast<int>(std::lround(position)), 0, std::max(PanelCount() - 1, 0));
}

void Carousel::Center(int index) {
    const bool changed = index != std::exchange(_centered, index);
    ShowPage();
    // Comes last, so that subscribers who move the carousel again find its state up to date.
    if (changed) _panelCentering.Execute(index);
}

void Carousel::ShowPage() const {
    for (int index = 0; auto* toggle : _pageToggles) toggle->SetOn(index++ == _centered);
}

} // namespace Engine
