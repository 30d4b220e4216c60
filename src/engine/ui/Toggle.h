#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// Of the toggles under its node only one is on at a time, and a tap does not turn that one off.
class ToggleGroup final : public Component {};

/// A button that is on or off; it starts off.
class Toggle final : public Button {
public:
    /// The marks are active only while it is on, and only while it is off. Either may be null.
    explicit Toggle(Node* onMark = nullptr, Node* offMark = nullptr, const ButtonLook& look = {})
        : Button(look), _onMark(onMark), _offMark(offMark) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    /// Each change, by a tap or by code. The whole group has its new values before any toggle of it reports.
    Observable<bool> ValueChanged() const { return _valueChanged; }

private:
    void OnCreated() override { Show(_isOn); }
    void OnClicked() override;

    void Show(bool on);
    Toggle* OnInGroup() const;

    Node* _onMark;
    Node* _offMark;
    bool _isOn = false;
    ReactiveCommand<bool> _valueChanged;
};

} // namespace Engine
