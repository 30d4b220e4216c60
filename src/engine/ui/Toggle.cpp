/*
 * Keeps a toggle's state, its two marks and its group in step. Taps and code both go through
 * SetOn, which ignores a value that is already set.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    // Looked up before Show, since afterwards the search could find this toggle itself.
    Toggle* const displaced = on ? OnInGroup() : nullptr;
    Show(on);
    // The displaced toggle reports its change here, before this one does.
    if (displaced) displaced->SetOn(false);
    _valueChanged.Execute(on);
}

void Toggle::OnClicked() {
    // In a group the argument is always true, so tapping the toggle that is on changes nothing.
    SetOn(!_isOn || Owner().FindInParents<ToggleGroup>());
}

void Toggle::Show(bool on) {
    _isOn = on;
    if (_onMark) _onMark->SetActive(on);
    if (_offMark) _offMark->SetActive(!on);
}

Toggle* Toggle::OnInGroup() const {
    const auto* group = Owner().FindInParents<ToggleGroup>();
    if (!group) return nullptr;
    for (auto* toggle : group->Owner().FindAllInChildren<Toggle>(Search::IncludeInactive)) {
        // A toggle in a nested group answers to that nearer group, and is passed over here.
        if (toggle->_isOn && toggle->Owner().FindInParents<ToggleGroup>() == group) return toggle;
    }
    return nullptr;
}

} // namespace Engine
